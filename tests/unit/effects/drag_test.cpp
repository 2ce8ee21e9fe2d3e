/*
 * Drags a square with a simulated pointer and checks its position, the cursor's visibility and the
 * notifications sent on press, move and release. Every pointer change goes through pointer(),
 * which also runs a frame so that the input is handled before anything is checked.
 */
#include "effects/drag.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects_fixture.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace fb {
namespace {

using test::EffectsTest;
using test::expectNear;

class DragTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    startScene(R"({"name": "piece", "position": [1, 1], "sprite": {"image": "square"},
                   "collider2d": {"box": [1, 1]}, "components": [{"type": "Drag"}]})");
  }
  // Takes a world position and converts it to screen pixels, so expected positions can be written
  // in scene units.
  void pointer(Vec3 world, bool down) {
    Input::setPointer(Camera::worldToScreen(world), down);
    frames(1);
  }
  Object& piece() { return obj("piece"); }
  Drag& drag() { return piece().require<Drag>(); }
};

// The piece keeps the offset it had from the pointer at the press and stays where it is let go.
TEST_F(DragTest, FollowsThePointerByItsOffsetAndStaysWhereReleased) {
  struct Step {
    Vec3 pointer;
    bool down;
    Vec3 piece;
    bool cursorVisible;
  };
  // While held, the piece is at the pointer plus the offset: (0.2, -1) + (-0.2, 0.1) = (0, -0.9).
  // The last step moves the pointer with the button up, to show that the release really let go.
  const Step steps[] = {
      {{1.2f, 0.9f, 0}, true, {1, 1, 0}, false},       // press: offset (-0.2, 0.1)
      {{0.2f, -1, 0}, true, {0, -0.9f, 0}, false},     // drag
      {{-1.2f, 2, 0}, true, {-1.4f, 2.1f, 0}, false},  // drag
      {{-1.2f, 2, 0}, false, {-1.4f, 2.1f, 0}, true},  // release
      {{2, -2, 0}, false, {-1.4f, 2.1f, 0}, true},     // no longer held
  };
  for (const auto& s : steps) {
    pointer(s.pointer, s.down);
    expectNear(piece().position(), s.piece, 0.02f);  // pointer positions are whole pixels
    EXPECT_EQ(Input::cursorVisible(), s.cursorVisible);
  }
}

TEST_F(DragTest, NotificationsReachTheirSubscribersInOrder) {
  std::vector<std::string> heard;
  drag().subscribeActionDown([&] { heard.push_back("down 1"); });
  const uint32_t second = drag().subscribeActionDown([&] { heard.push_back("down 2"); });
  drag().subscribeActionMove([&] { heard.push_back("move"); });
  drag().subscribeActionUp([&] { heard.push_back("up"); });
  pointer({1, 1, 0}, true);
  pointer({1.5f, 1, 0}, true);
  pointer({1.5f, 1, 0}, false);
  // Only the middle call moves the held pointer, so there is one "move"; the press and the release
  // in place add none.
  EXPECT_EQ(heard, (std::vector<std::string>{"down 1", "down 2", "move", "up"}));

  heard.clear();
  drag().unsubscribeActionDown(second);
  // The piece was dragged to (1.5, 1), so this press hits it again. Only the second subscriber was
  // removed, by the id its subscription returned.
  pointer({1.5f, 1, 0}, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"down 1"}));
}

TEST_F(DragTest, RaisingWithoutSubscribersDoesNothing) {
  pointer({1, 1, 0}, true);
  pointer({0, 0, 0}, true);
  pointer({0, 0, 0}, false);
  expectNear(piece().position(), {0, 0, 0}, 0.02f);
  EXPECT_FALSE(logged("missing"));
}

}  // namespace
}  // namespace fb
