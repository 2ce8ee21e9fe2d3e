/*
 * Checks how a loosely typed argument table becomes a plan with typed fields, without running a
 * tween. ArgPlan::read either returns a plan or returns nothing and puts its reason in the error
 * string. Tables that must be accepted go through readOk, which reports that reason as a test
 * failure, while the rejection test calls read directly and looks at the text. The last test
 * covers how ArgTable itself treats keys before they are read.
 */
#include "platform/argtween/arg_plan.hpp"

#include <gtest/gtest.h>

namespace fb {
namespace {

// Uses EXPECT because a gtest ASSERT needs a function returning void. After a failed read the
// result is empty, so it has to be tested before it is dereferenced.
std::optional<ArgPlan> readOk(ArgTweenKind kind, const ArgTable& t) {
  std::string error;
  auto plan = ArgPlan::read(kind, t, error);
  EXPECT_TRUE(plan) << error;
  return plan;
}

TEST(ArgPlan, KeysMatchWithoutRegardToCase) {
  // The delay is passed as the integer 2 and the time as a float: both count as numbers.
  auto plan = readOk(ArgTweenKind::MoveTo, {{"EaseType", "easeOutBack"},
                                            {"LOOPTYPE", "PingPong"},
                                            {"Time", 0.5f},
                                            {"IsLocal", true},
                                            {"dElAy", 2},
                                            {"X", 1.5f}});
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->ease, ArgEase::easeOutBack);
  EXPECT_EQ(plan->loop, ArgLoop::pingPong);
  EXPECT_FALSE(plan->bySpeed);
  EXPECT_FLOAT_EQ(plan->amount, 0.5f);
  EXPECT_TRUE(plan->isLocal);
  EXPECT_FLOAT_EQ(plan->delay, 2);
  // Bit 0 stands for x. The bits of y and z stay clear, which tells the tween to leave those axes
  // alone.
  EXPECT_EQ(plan->axes, 0b001);
  EXPECT_FLOAT_EQ(plan->end.x, 1.5f);
}

TEST(ArgPlan, EaseAndLoopKindsAreMatchedByNameIgnoringCaseOrGivenAsThemselves) {
  struct Case {
    ArgValue ease;
    ArgEase expectedEase;
    ArgValue loop;
    ArgLoop expectedLoop;
  };
  // Names appear in several spellings, and the last two rows pass enumerators in place of names.
  const Case cases[] = {
      {"easeOutBack", ArgEase::easeOutBack, "none", ArgLoop::none},
      {"EASEINBACK", ArgEase::easeInBack, "loop", ArgLoop::loop},
      {"easeoutsine", ArgEase::easeOutSine, "pingpong", ArgLoop::pingPong},
      {"easeOutElastic", ArgEase::easeOutElastic, "pingPong", ArgLoop::pingPong},
      {"linear", ArgEase::linear, "Loop", ArgLoop::loop},
      {"easeInOutBounce", ArgEase::easeInOutBounce, ArgLoop::pingPong, ArgLoop::pingPong},
      {ArgEase::easeInOutExpo, ArgEase::easeInOutExpo, ArgLoop::none, ArgLoop::none},
  };
  for (const auto& c : cases) {
    auto plan = readOk(ArgTweenKind::RotateTo, {{"z", 1}, {"time", 1}, {"easetype", c.ease}, {"looptype", c.loop}});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->ease, c.expectedEase) << argEaseName(c.expectedEase);
    EXPECT_EQ(plan->loop, c.expectedLoop) << argLoopName(c.expectedLoop);
  }
  // With neither key given, the plan falls back to the default ease and to no loop.
  auto plain = readOk(ArgTweenKind::RotateTo, {{"z", 1}, {"time", 1}});
  EXPECT_EQ(plain->ease, kDefaultArgEase);
  EXPECT_EQ(plain->loop, ArgLoop::none);
}

TEST(ArgPlan, KindNumbersAreThisLibrarysOwn) {
  // Another enumeration with the same names numbers linear 0 and loop 0, none 1: a mapping
  // by number from it would land on the wrong kinds here.
  EXPECT_NE(static_cast<int>(ArgEase::linear), 0);
  EXPECT_EQ(static_cast<int>(ArgLoop::none), 0);
  EXPECT_EQ(static_cast<int>(ArgLoop::loop), 1);
  EXPECT_EQ(static_cast<int>(ArgLoop::pingPong), 2);
  // These pairs agree by name, so curveOf has to translate between the two enumerations and a cast
  // will not do.
  EXPECT_EQ(curveOf(ArgEase::linear), Ease::Linear);
  EXPECT_EQ(curveOf(ArgEase::easeOutElastic), Ease::OutElastic);
  EXPECT_EQ(curveOf(ArgEase::easeInOutBounce), Ease::InOutBounce);
}

TEST(ArgPlan, SingleAxesOverrideTheWholeVector) {
  // The vector sets all three axes to (2, 3, 4), then y replaces the middle one, giving (2, 9, 4)
  // and the full mask 0b111.
  auto plan = readOk(ArgTweenKind::ScaleTo, {{"scale", Vec3{2, 3, 4}}, {"y", 9}, {"speed", 1}});
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->axes, 0b111);
  EXPECT_EQ(plan->end, Vec3(2, 9, 4));
  // The flag follows from which key was given: "speed" sets it, "time" leaves it clear.
  EXPECT_TRUE(plan->bySpeed);
}

TEST(ArgPlan, BadTablesAreRejectedWithOneClearReason) {
  struct Case {
    ArgTweenKind kind;
    ArgTable table;
    // A part of the expected message, searched for as a substring, so the wording around it may
    // change.
    const char* reason;
  };
  // The rows cover unknown keys and names, wrong value types, missing or conflicting timing,
  // repeated keys, keys of another tween kind and values out of range. The limits differ: time and
  // delay are refused below 0, but speed already at 0, because the duration is the distance
  // divided by it.
  const Case cases[] = {
      {ArgTweenKind::MoveTo, {{"x", 1}, {"time", 1}, {"colour", 2}}, "unknown key \"colour\""},
      {ArgTweenKind::MoveTo, {{"x", 1}, {"time", 1}, {"easetype", "easeOutBak"}}, "unknown ease \"easeOutBak\""},
      {ArgTweenKind::MoveTo, {{"x", 1}, {"time", 1}, {"looptype", "pingpang"}}, "unknown loop type \"pingpang\""},
      {ArgTweenKind::MoveTo, {{"x", 1}, {"time", "fast"}}, "\"time\" must be a number, not a name"},
      {ArgTweenKind::MoveTo, {{"position", 3}, {"time", 1}}, "\"position\" must be a vector, not a number"},
      {ArgTweenKind::MoveTo, {{"x", 1}, {"time", 1}, {"islocal", 1}}, "\"islocal\" must be a bool"},
      {ArgTweenKind::MoveTo, {{"x", 1}, {"time", 1}, {"easetype", 5}}, "must be an ease name"},
      {ArgTweenKind::MoveTo, {{"x", 1}, {"time", 1}, {"looptype", ArgEase::linear}}, "must be a loop type name"},
      {ArgTweenKind::MoveTo, {{"x", 1}}, "needs \"time\" or \"speed\""},
      {ArgTweenKind::MoveTo, {{"x", 1}, {"time", 1}, {"speed", 2}}, "not both"},
      {ArgTweenKind::MoveTo, {{"x", 1}, {"time", 1}, {"X", 2}}, "given twice"},
      {ArgTweenKind::RotateTo, {{"position", Vec3{}}, {"time", 1}}, "does not apply to rotateTo"},
      {ArgTweenKind::MoveTo, {{"scale", Vec3{}}, {"time", 1}}, "does not apply to moveTo"},
      {ArgTweenKind::ScaleTo, {{"x", 1}, {"time", 1}, {"islocal", true}}, "does not apply to scaleTo"},
      {ArgTweenKind::MoveTo, {{"x", 1}, {"time", -1}}, "\"time\" must not be negative"},
      {ArgTweenKind::MoveTo, {{"x", 1}, {"speed", 0}}, "\"speed\" must be greater than 0"},
      {ArgTweenKind::MoveTo, {{"x", 1}, {"time", 1}, {"delay", -0.5f}}, "\"delay\" must not be negative"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ArgPlan::read(c.kind, c.table, error)) << c.reason;
    // The message has to contain the expected part, so a table refused for some other reason still
    // fails the test.
    EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
  }
}

TEST(ArgTable, SetReplacesAKeyThatDiffersOnlyInCase) {
  ArgTable t;
  // The second call overwrites the first one's entry, leaving two entries in all. A table built
  // from braces keeps both spellings instead, and read then refuses it as given twice.
  t.set("easeType", "linear").set("EASETYPE", "easeOutBack").set("time", 1);
  ASSERT_EQ(t.entries().size(), 2u);
  std::string error;
  auto plan = ArgPlan::read(ArgTweenKind::ScaleTo, t, error);
  ASSERT_TRUE(plan) << error;
  EXPECT_EQ(plan->ease, ArgEase::easeOutBack);
}

}  // namespace
}  // namespace fb
