#include "effects/loop_move.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"

namespace fb {
namespace {

using test::EffectsTest;
using test::expectNear;

// From where it stands to `to` in `time` seconds, eased in and out, then from the start
// again, without end.
TEST_F(EffectsTest, LoopMoveGoesFromItsPlaceToTheEndAgainAndAgain) {
  startScene(R"({"name": "parent", "position": [10, 10],
                 "children": [{"name": "hand", "position": [2, -2],
                   "components": [{"type": "LoopMove", "fields": {"to": [-1, 1], "time": 1}}]}]})",
             0);
  Object& hand = obj("hand");
  struct Sample {
    int frame;  // frames run so far; the move's first step is in the frame after its start
    Vec3 local;
  };
  const Sample samples[] = {
      {1, {2, -2, 0}},
      {31, {0.5f, -0.5f, 0}},  // halfway in time is halfway in-out sine
      {60, {-0.9977f, 0.9977f, 0}},
      {62, {2, -2, 0}},  // started again
      {91, {0.5f, -0.5f, 0}},
      {1201, {2, -2, 0}},
      {1231, {0.5f, -0.5f, 0}},
  };
  int ran = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.frame);
    frames(s.frame - ran);
    ran = s.frame;
    expectNear(hand.localPosition(), s.local, 0.02f);
  }
}

}  // namespace
}  // namespace fb
