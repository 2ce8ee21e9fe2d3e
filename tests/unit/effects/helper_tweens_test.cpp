/*
 * Checks the Helper commands that change an object over time, first as data and then as motion. A
 * command is given, the tween it registered is read from TweenSystem and compared field by field,
 * and the frames are then run to its end to compare the object's final transform. Two further
 * tests cover the drawing switch and commands whose object or part does not exist.
 */
#include <gtest/gtest.h>

#include <functional>

#include "effects/helper.hpp"
#include "effects_fixture.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

using test::EffectsTest;
using test::expectNear;

// The parent stands away from the origin so that local and world positions differ, and the box has
// z 0.5 in both position and scale so that a command that flattens z can be told from one that
// keeps it.
const char* kScene = R"(
  {"name": "tools", "components": [{"type": "Helper"}]},
  {"name": "parent", "position": [3, 3], "children": [
    {"name": "box", "position": [0.5, 1, 0.5], "scale": [1, 1, 0.5], "sprite": {"image": "square"}}]}
)";

class HelperTweenTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    startScene(kScene);
  }
  Helper& helper() { return obj("tools").require<Helper>(); }
  Object& box() { return obj("box"); }
};

// Each command starts one property tween on the named object; read back from the tween
// system, then run to its end.
TEST_F(HelperTweenTest, CommandsStartTheirTweenAndEndWhereTheySay) {
  struct Case {
    const char* name;
    std::function<void(Helper&)> command;
    TweenKind kind;
    // The end as the tween stores it. A move along x fills x alone, so {1.5, 0, 0} here goes with
    // a final position of {1.5, 1, 0.5}.
    Vec3 end;
    float duration;
    Ease ease;
    float delay;
    Vec3 finalLocalPosition;
    Vec3 finalScale;
  };
  // SetScale and MoveObject take x and y but end at z 0, so the box's 0.5 is lost; the moves along
  // x keep y and z.
  const Case cases[] = {
      {"SetScale",
       [](Helper& h) { h.SetScale("box", 2, 3, 0.7f, 0.4f); },
       TweenKind::Scale,
       {2, 3, 0},
       0.7f,
       kDefaultEase,
       0.4f,
       {0.5f, 1, 0.5f},
       {2, 3, 0}},
      {"MoveObjectX",
       [](Helper& h) { h.MoveObjectX("box", 1.5f, 0.6f, 0.2f); },
       TweenKind::LocalMoveX,
       {1.5f, 0, 0},
       0.6f,
       Ease::Linear,
       0.2f,
       {1.5f, 1, 0.5f},
       {1, 1, 0.5f}},
      {"MoveObjectY moves along x",
       [](Helper& h) { h.MoveObjectY("box", 2, 0.6f, 0); },
       TweenKind::LocalMoveX,
       {2, 0, 0},
       0.6f,
       Ease::Linear,
       0,
       {2, 1, 0.5f},
       {1, 1, 0.5f}},
      {"MoveObject",
       [](Helper& h) { h.MoveObject("box", 1, -1, 0.5f, 0.3f); },
       TweenKind::LocalMove,
       {1, -1, 0},
       0.5f,
       Ease::Linear,
       0.3f,
       {1, -1, 0},
       {1, 1, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startScene(kScene);
    c.command(helper());
    // Read before any frame runs: the tween exists as soon as the call returns, and its delay is
    // part of the tween.
    const auto tweens = TweenSystem::get().tweensOf(box());
    ASSERT_EQ(tweens.size(), 1u);
    const TweenInfo& t = tweens[0];
    EXPECT_EQ(t.kind, c.kind);
    expectNear(t.end, c.end);
    EXPECT_FLOAT_EQ(t.duration, c.duration);
    EXPECT_EQ(t.ease, c.ease);
    EXPECT_EQ(t.loops, 1);
    EXPECT_FLOAT_EQ(t.delay, c.delay);
    EXPECT_TRUE(t.id.empty()) << "no id: nothing pauses these by id";
    // Delay and duration add up, for SetScale 0.4 + 0.7 = 1.1 s.
    frames(framesFor(c.delay + c.duration));
    expectNear(box().localPosition(), c.finalLocalPosition);
    expectNear(box().localScale(), c.finalScale);
    // A finished tween must leave the system by itself.
    EXPECT_TRUE(TweenSystem::get().tweensOf(box()).empty());
  }
}

TEST_F(HelperTweenTest, ZeroDelayStartsWithoutWaiting) {
  // The box starts at x 0.5, so any larger value shows that it has moved.
  helper().MoveObjectX("box", 1.5f, 1, 0);
  frames(2);
  EXPECT_GT(box().localPosition().x, 0.5f) << "the move is under way in its first frames";
}

TEST_F(HelperTweenTest, SetMeshRendererSwitchesOnlyTheDrawing) {
  helper().SetMeshRenderer("box", false);
  EXPECT_FALSE(box().require<SpriteRenderer>().enabled());
  EXPECT_TRUE(box().activeInHierarchy());
  helper().SetMeshRenderer("box", true);
  EXPECT_TRUE(box().require<SpriteRenderer>().enabled());
}

TEST_F(HelperTweenTest, MissingObjectOrPartDoesNothingAndTheCallerGoesOn) {
  // "parent" exists but has no sprite; the other commands name an object that does not exist.
  const std::function<void(Helper&)> commands[] = {
      [](Helper& h) { h.SetMeshRenderer("parent", true); },  // no sprite
      [](Helper& h) { h.SetScale("nobody", 1, 1, 1, 0); },
      [](Helper& h) { h.MoveObjectX("nobody", 1, 1, 0); },
      [](Helper& h) { h.MoveObjectY("nobody", 1, 1, 0); },
      [](Helper& h) { h.MoveObject("nobody", 1, 1, 1, 0); },
      [](Helper& h) { h.IndicationOn("nobody"); },
      [](Helper& h) { h.IndicationOff("nobody"); },
      [](Helper& h) { h.RotateFun("nobody", false, Helper::easeType::linear, Helper::loopType::none, 0, 0, 9, 1); },
  };
  for (const auto& command : commands) {
    // Cleared for each command, so that an entry from the one before cannot satisfy the check.
    Log::clear();
    EXPECT_NO_THROW(command(helper()));
    EXPECT_TRUE(logged("missing"));
  }
  // A command that logged the problem but started a tween all the same would show up in one of
  // these two counts.
  EXPECT_EQ(TweenSystem::get().count(), 0u);
  EXPECT_EQ(ArgTweenSystem::get().count(), 0u);
}

}  // namespace
}  // namespace fb
