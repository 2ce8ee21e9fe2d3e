/*
 * Steps argument-table tweens at a fixed frame time and compares the objects with values worked
 * out by hand. The fixture owns the top-level objects, and frames() runs the property tweens and
 * then the argument-table tweens, the order the last-writer test relies on. Both systems are
 * singletons, so they are emptied before and after each test. The first frame after a start only
 * begins a tween and reads its start value, which is why frame counts are written as 1 + n.
 */
#include "platform/argtween/arg_tween_system.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/argtween/argtweens.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {
namespace {

// At this step 0.5 s is 30 frames and 0.2 s is 12, the figures used in the counts below.
constexpr float kFrame = 1.0f / 60.0f;

class ArgTweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ArgTweenSystem::get().stopAll();
    TweenSystem::get().killAll();
    Log::clear();
  }
  // Runs before the fixture's members are destroyed, so no tween is left when the objects go.
  void TearDown() override {
    ArgTweenSystem::get().stopAll();
    TweenSystem::get().killAll();
  }
  // The vector holds pointers, so the returned reference stays valid when later calls make the
  // vector grow.
  Object& make(const std::string& name, Vec3 position = {0, 0, 0}) {
    owned_.push_back(std::make_unique<Object>(name));
    owned_.back()->setLocalPosition(position);
    return *owned_.back();
  }
  // Finds the object by address and frees it; the caller's reference dangles afterwards. Objects
  // added as children belong to their parent and are not found here.
  void destroy(Object& o) {
    std::erase_if(owned_, [&](const auto& p) { return p.get() == &o; });
  }
  /// The whole tween phase: property tweens, then argument-table tweens.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      TweenSystem::get().run(kFrame);
      ArgTweenSystem::get().run(kFrame);
    }
  }

 private:
  std::vector<std::unique_ptr<Object>> owned_;
};

void expectVec(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(ArgTweenTest, MoveToXKeepsTheOtherWorldAxesAndEndsOnTime) {
  Object& parent = make("canvas", {1, 1, 0});
  Object& dialog = parent.addChild(std::make_unique<Object>("ExitDialog"));
  dialog.setLocalPosition({-11, 2, 0.5f});  // world (-10, 3, 0.5)
  ArgTween t = argtweens::moveTo(dialog, {{"x", 0}, {"time", 0.5f}, {"easetype", "easeOutBack"}});
  ASSERT_TRUE(t);
  // One frame to begin and 20 of the 30 that make up 0.5 s, so the move is two thirds through.
  frames(1 + 20);
  EXPECT_GT(dialog.position().x, 0.0f);  // out-back overshoots the end before settling
  frames(10);
  expectVec(dialog.position(), {0, 3, 0.5f});
  EXPECT_FALSE(t.isActive());
}

TEST_F(ArgTweenTest, SpeedGivesTheDurationFromTheDistanceAtTheStart) {
  struct Case {
    const char* name;
    // Sets up the object's starting state as well as the tween, since the distance is measured
    // from there.
    std::function<ArgTween(Object&)> start;
    float duration;
  };
  // The durations are distance over speed: 10 degrees at 15, 15000 degrees at 20 = 750 s with no
  // wrapping to a full turn, 0.02 at 0.1 = 0.2 s, and for the move the straight-line length 5 at 2
  // = 2.5 s.
  const Case cases[] = {
      {"rotate-to 5 to -5 at 15 degrees per second",
       [](Object& o) {
         o.setLocalRotation(5);
         return argtweens::rotateTo(o, {{"z", -5}, {"speed", 15}, {"easeType", "linear"}});
       },
       10.0f / 15.0f},
      {"rotate-to -15000 at 20",
       [](Object& o) {
         return argtweens::rotateTo(o, {{"z", -15000}, {"speed", 20}});
       },
       750.0f},
      {"scale-to x 0.98 at 0.1",
       [](Object& o) {
         return argtweens::scaleTo(o, {{"x", 0.98f}, {"speed", 0.1f}, {"easeType", "linear"}});
       },
       0.2f},
      {"move-to 3-4-5 at 2",
       [](Object& o) {
         return argtweens::moveTo(o, {{"position", Vec3{3, 4, 0}}, {"speed", 2}});
       },
       2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = make("o");
    ArgTween t = c.start(o);
    EXPECT_FLOAT_EQ(t.info()->duration, 0);  // known only once it begins
    frames(1);
    EXPECT_NEAR(t.info()->duration, c.duration, 1e-3f);
    // Ends even the 750-second tween; the frame after it lets the system drop the tween before the
    // next case.
    destroy(o);
    frames(1);
  }
}

TEST_F(ArgTweenTest, ArrowPulseRunsItsSpeedBasedLegBackAndForth) {
  Object& arrow = make("arrow");
  argtweens::scaleTo(arrow, {{"x", 0.98f}, {"loopType", ArgLoop::pingPong}, {"speed", 0.1f}, {"easeType", "linear"}});
  frames(1 + 12);  // 0.2 s one way
  expectVec(arrow.localScale(), {0.98f, 1, 1});
  // Half of the 12-frame way back from 0.98 to 1 gives 0.99.
  frames(6);
  expectVec(arrow.localScale(), {0.99f, 1, 1});
  frames(6);
  expectVec(arrow.localScale(), {1, 1, 1});
  frames(600);
  EXPECT_EQ(ArgTweenSystem::get().count(), 1u);  // without end
}

TEST_F(ArgTweenTest, RotateToGoesToTheAbsoluteAngleAndPingPongsFromWhereItStarted) {
  Object& button = make("button");
  button.setLocalRotation(30 + 5);  // ButtonEffect on an object at 30 degrees
  argtweens::rotateTo(button, {{"z", -5}, {"loopType", "pingPong"}, {"speed", 15}, {"easeType", "linear"}});
  frames(1 + 80);  // 40 degrees at 15 per second: 160 frames each way
  EXPECT_NEAR(button.rotation(), 15, 1e-3f);
  frames(80);
  EXPECT_NEAR(button.rotation(), -5, 1e-3f);
  // The way back ends at 35, the angle read when the tween began, and not at the parent-like base
  // of 30.
  frames(160);
  EXPECT_NEAR(button.rotation(), 35, 1e-3f);
}

TEST_F(ArgTweenTest, LoopRestartsFromTheStartValueWithoutEnd) {
  Object& o = make("o");
  argtweens::moveTo(o, {{"y", 1}, {"time", 0.5f}, {"looptype", "loop"}, {"easetype", "linear"}});
  // On the frame that completes a pass the end value 1 is shown; the jump back to 0 appears only
  // afterwards.
  frames(1 + 30);
  EXPECT_NEAR(o.position().y, 1, 1e-4f);
  frames(15);
  EXPECT_NEAR(o.position().y, 0.5f, 1e-4f);
  // Another 20 full passes, after which the tween is still counted.
  frames(30 * 20);
  EXPECT_EQ(ArgTweenSystem::get().count(), 1u);
}

TEST_F(ArgTweenTest, IsLocalTurnsAndMovesInTheParentsSpace) {
  Object& parent = make("p", {5, 0, 0});
  parent.setLocalRotation(90);
  Object& o = parent.addChild(std::make_unique<Object>("o"));
  // The parent is turned by 90, so a local angle of 10 reads as 100 in the world.
  argtweens::rotateTo(o, {{"z", 10}, {"time", 0.1f}, {"islocal", true}});
  argtweens::moveTo(o, {{"x", 2}, {"time", 0.1f}, {"isLocal", true}});
  frames(1 + 6);
  EXPECT_NEAR(o.localRotation(), 10, 1e-4f);
  EXPECT_NEAR(o.rotation(), 100, 1e-4f);
  expectVec(o.localPosition(), {2, 0, 0});
  // Without islocal the target is a world angle: reaching 0 under a parent at 90 takes a local
  // angle of -90.
  argtweens::rotateTo(o, {{"z", 0}, {"time", 0.1f}});  // world angle 0
  frames(1 + 6);
  EXPECT_NEAR(o.rotation(), 0, 1e-4f);
  EXPECT_NEAR(o.localRotation(), -90, 1e-4f);
}

TEST_F(ArgTweenTest, MoveToAndRotateToOnOneObjectBothWork) {
  Object& o = make("mold", {1, 2, 0.3f});
  o.setLocalRotation(-8);  // IndicatorEffects: turned by -r first
  argtweens::moveTo(
      o, {{"position", Vec3{1, 1.8f, 0}}, {"easeType", "easeOutSine"}, {"time", 0.3f}, {"loopType", "pingPong"}});
  argtweens::rotateTo(o, {{"z", 8}, {"time", 0.5f}, {"looptype", "pingpong"}, {"easetype", "linear"}});
  // The move takes 18 frames a leg and the turn 30. So the move is at its end after 18, the turn
  // after 30, and the move is back at its start after 36.
  frames(1 + 18);
  expectVec(o.position(), {1, 1.8f, 0});
  frames(12);
  EXPECT_NEAR(o.rotation(), 8, 1e-3f);
  frames(6);
  expectVec(o.position(), {1, 2, 0.3f});  // the bob is back where it started, z included
}

TEST_F(ArgTweenTest, PauseAndResumeActOnOneObjectAndContinueFromWhereTheyStood) {
  Object& o = make("o");
  Object& child = o.addChild(std::make_unique<Object>("child"));
  Object& other = make("other");
  // The child shows that pausing an object does not reach its children, the other object that it
  // does not reach the rest.
  for (Object* target : {&o, &child, &other}) {
    argtweens::rotateTo(*target, {{"z", 90}, {"time", 1}, {"looptype", "pingpong"}, {"easetype", "linear"}});
  }
  argtweens::scaleTo(o, {{"x", 3}, {"time", 1}, {"easetype", "linear"}, {"delay", 0.5f}});
  frames(1 + 15);
  // Counts the turn and the scale tween that is still in its delay.
  EXPECT_EQ(argtweens::pause(o), 2);
  EXPECT_TRUE(ArgTweenSystem::get().tweensOf(o).at(0).paused);
  frames(60);
  // 15 frames at 1.5 degrees each; the 60 paused frames add nothing.
  EXPECT_NEAR(o.localRotation(), 22.5f, 1e-3f);
  EXPECT_NEAR(child.rotation(), 90 - 22.5f, 1e-3f);  // 75 frames: on its way back
  EXPECT_NEAR(other.rotation(), 90 - 22.5f, 1e-3f);
  EXPECT_EQ(argtweens::resume(o), 2);
  frames(15);
  EXPECT_NEAR(o.localRotation(), 45, 1e-3f);
  EXPECT_NEAR(o.localScale().x, 1, 1e-5f);  // its delay stood still while paused and ends only now
  // 30 of the 60 frames from 1 to 3 give 2.
  frames(30);
  EXPECT_NEAR(o.localScale().x, 2, 1e-3f);
}

TEST_F(ArgTweenTest, StopRemovesAnObjectsTweensOfOneKindOrAll) {
  Object& jug = make("jug");
  argtweens::scaleTo(jug, {{"x", 1.1f}, {"y", 1.1f}, {"time", 0.5f}, {"looptype", "pingpong"}});
  ArgTween bob = argtweens::moveTo(jug, {{"y", -0.2f}, {"time", 0.5f}, {"looptype", "pingpong"}});
  frames(1 + 10);
  // Stopping leaves the value where it stands, neither rewound nor moved to the end.
  const Vec3 scaleAtStop = jug.localScale();
  EXPECT_EQ(argtweens::stop(jug, ArgTweenKind::ScaleTo), 1);
  frames(10);
  EXPECT_EQ(jug.localScale(), scaleAtStop);
  EXPECT_TRUE(bob.isActive());
  // The scale tween is already gone, so a stop of all kinds finds just the move.
  EXPECT_EQ(argtweens::stop(jug), 1);
  EXPECT_FALSE(bob.isActive());
  EXPECT_EQ(ArgTweenSystem::get().count(), 0u);
}

TEST_F(ArgTweenTest, BadTableLogsOneLineAndStartsNothing) {
  Object& dialog = make("ExitDialog");
  ArgTween t = argtweens::moveTo(dialog, {{"x", 0}, {"tiem", 0.5f}});
  EXPECT_FALSE(t);
  EXPECT_FALSE(t.isActive());
  // Calls on the empty handle are harmless and add no second line to the log.
  t.pause();
  t.stop();
  ASSERT_EQ(Log::lines().size(), 1u);
  EXPECT_EQ(Log::lines()[0], "argtween moveTo ExitDialog: unknown key \"tiem\"; not started");
  EXPECT_EQ(ArgTweenSystem::get().count(), 0u);
  frames(5);
  expectVec(dialog.position(), {0, 0, 0});
}

TEST_F(ArgTweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
  Object& panel = make("P_Bg");
  panel.setLocalScale({0, 0, 0});
  argtweens::scaleTo(panel, {{"scale", Vec3{1, 1, 1}}, {"time", 0.5f}, {"easeType", "easeOutBack"}, {"delay", 0.5f}});
  frames(1 + 15);
  // Changed halfway through the delay. The value has to survive the other 15 frames, so a waiting
  // tween writes nothing.
  panel.setLocalScale({0.5f, 0.5f, 0.5f});
  frames(15);
  expectVec(panel.localScale(), {0.5f, 0.5f, 0.5f});
  frames(30);
  expectVec(panel.localScale(), {1, 1, 1});
  EXPECT_EQ(ArgTweenSystem::get().count(), 0u);
}

TEST_F(ArgTweenTest, OnAPropertyBothDriveTheArgumentTableTweenWritesLast) {
  Object& o = make("o");
  tweens::rotate(o, 90, 1, RotateMode::Add).ease(Ease::Linear);
  argtweens::rotateTo(o, {{"z", 0}, {"time", 0.001f}});  // a snap to 0 that lasts one frame
  // The argument-table system runs second in the frame, so its 0 is what remains.
  frames(1);
  EXPECT_NEAR(o.rotation(), 0, 1e-4f);
  // 30 frames at 90 degrees per second are 45, so the property tween did not take the overwritten
  // angle as its base.
  frames(30);
  EXPECT_NEAR(o.rotation(), 45, 1e-3f);  // the property tween carries on from its own start
}

TEST_F(ArgTweenTest, DestroyedObjectEndsItsTweensSilently) {
  Object& o = make("o");
  argtweens::rotateTo(o, {{"z", 10}, {"time", 1}, {"looptype", "loop"}});
  argtweens::scaleTo(o, {{"x", 2}, {"time", 1}});
  // Both tweens have begun and are moving the object when it is destroyed.
  frames(3);
  destroy(o);
  frames(1);
  EXPECT_EQ(ArgTweenSystem::get().count(), 0u);
  EXPECT_TRUE(Log::lines().empty());
}

}  // namespace
}  // namespace fb
