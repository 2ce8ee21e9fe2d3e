/*
 * Starts rotations through Helper's commands and checks both the tween they create and the angles
 * it produces. Some tests read the tween's settings back directly after the call, without running
 * a frame; others advance time and compare world angles. The scene is rebuilt for each test, but
 * cases within a table share it, so they stop earlier tweens before starting their own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "effects/helper.hpp"
#include "effects_fixture.hpp"
#include "platform/argtween/argtweens.hpp"

namespace fb {
namespace {

using test::EffectsTest;
using test::expectNear;
using E = Helper::easeType;
using L = Helper::loopType;

// "wheel" has a local angle of 20 under a holder turned by 10, so its world angle is 30. The two
// plates differ only in name, which is what the placement test relies on.
const char* kScene = R"(
  {"name": "tools", "components": [{"type": "Helper"}]},
  {"name": "holder", "rotation": 10, "children": [{"name": "wheel", "rotation": 20, "sprite": {"image": "square"}}]},
  {"name": "cake_plate", "position": [0.3, 0.4]},
  {"name": "other_plate", "position": [0.3, 0.4]}
)";

class HelperRotateTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    startScene(kScene);
  }
  Helper& helper() { return obj("tools").require<Helper>(); }
  // Checks that exactly one tween runs on the object. With none it records the failure and returns
  // a default value, so the caller never reads the front of an empty list.
  ArgTweenInfo onlyTween(const std::string& name) {
    const auto all = ArgTweenSystem::get().tweensOf(obj(name));
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? ArgTweenInfo{} : all.front();
  }
};

// The three forms hand the argument-table rotate-to their keys; read back what it runs.
TEST_F(HelperRotateTest, EachFormStartsARotateToWithItsArguments) {
  // The command is stored as a function because the forms of RotateFun take different argument
  // lists and could not share one row layout otherwise.
  struct Case {
    const char* name;
    std::function<void(Helper&)> command;
    uint8_t axes;
    float endZ;
    float duration;
    ArgEase ease;
    ArgLoop loop;
    bool isLocal;
  };
  // The type of the last argument selects the form: 2.5f is seconds as a float, 2 is whole
  // seconds. In the last row only x is turned, so its endZ of 0 is a filler that the mask test
  // below skips.
  const Case cases[] = {
      {"three axes", [](Helper& h) { h.RotateFun("wheel", true, E::easeOutBack, L::pingPong, 10, 20, 90, 1.5f); },
       0b111, 90, 1.5f, ArgEase::easeOutBack, ArgLoop::pingPong, true},
      {"one axis, seconds", [](Helper& h) { h.RotateFun("wheel", false, E::linear, L::loop, "z", 90, 2.5f); }, 0b100,
       90, 2.5f, ArgEase::linear, ArgLoop::loop, false},
      {"one axis, whole seconds", [](Helper& h) { h.RotateFun("wheel", false, E::easeInBounce, L::none, "z", 45, 2); },
       0b100, 45, 2, ArgEase::easeInBounce, ArgLoop::none, false},
      {"x alone leaves z", [](Helper& h) { h.RotateFun("wheel", true, E::linear, L::none, "x", 30, 1.0f); }, 0b001, 0,
       1, ArgEase::linear, ArgLoop::none, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ArgTweenSystem::get().stopAll();
    c.command(helper());
    const ArgTweenInfo t = onlyTween("wheel");
    EXPECT_EQ(t.kind, ArgTweenKind::RotateTo);
    EXPECT_EQ(t.axes, c.axes);
    if (c.axes & 0b100) {
      EXPECT_FLOAT_EQ(t.end.z, c.endZ);
    }
    EXPECT_FLOAT_EQ(t.duration, c.duration);
    EXPECT_EQ(t.ease, c.ease);
    EXPECT_EQ(t.loop, c.loop);
    EXPECT_EQ(t.isLocal, c.isLocal);
  }
}

// Helper's numbers differ from the tween's (none is 1 here, loop is 1 there): only a
// mapping by name gives the same kind for every value.
TEST_F(HelperRotateTest, EveryEaseAndLoopReachesTheTweenByName) {
  const std::pair<E, const char*> eases[] = {{E::linear, "linear"},
                                             {E::easeInElastic, "easeInElastic"},
                                             {E::easeOutElastic, "easeOutElastic"},
                                             {E::easeInOutElastic, "easeInOutElastic"},
                                             {E::easeInBack, "easeInBack"},
                                             {E::easeOutBack, "easeOutBack"},
                                             {E::easeInOutBack, "easeInOutBack"},
                                             {E::easeInBounce, "easeInBounce"},
                                             {E::easeOutBounce, "easeOutBounce"},
                                             {E::easeInOutBounce, "easeInOutBounce"}};
  const std::pair<L, ArgLoop> loops[] = {
      {L::loop, ArgLoop::loop}, {L::none, ArgLoop::none}, {L::pingPong, ArgLoop::pingPong}};
  // Ten eases with three loop kinds make 30 combinations, so a mix-up that shows only in one
  // pairing is caught as well.
  for (const auto& [ease, name] : eases) {
    for (const auto& [loop, expected] : loops) {
      SCOPED_TRACE(name);
      ArgTweenSystem::get().stopAll();
      helper().RotateFun("wheel", false, ease, loop, "z", 5, 1.0f);
      const ArgTweenInfo t = onlyTween("wheel");
      EXPECT_EQ(argEaseName(t.ease), name);
      EXPECT_EQ(t.loop, expected);
    }
  }
}

TEST_F(HelperRotateTest, LoopKindsRunOnceRestartOrSwing) {
  struct Case {
    L loop;
    float after;  // world angle 1.25 s into a 1 s turn from 30 to 90 (linear)
  };
  // The turn covers 60 degrees in 1 s, so 0.75 s gives 30 + 45 = 75 for all three. At 1.25 s a
  // single run rests at 90, a restarted one is at 30 + 15 = 45, and a swinging one has come back
  // to 90 - 15 = 75.
  const Case cases[] = {{L::none, 90}, {L::loop, 45}, {L::pingPong, 75}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.loop));
    ArgTweenSystem::get().stopAll();
    // The previous case leaves the wheel turned, and the tween starts from the current angle, so
    // the start has to be set again.
    obj("wheel").setRotation(30);
    helper().RotateFun("wheel", false, E::linear, c.loop, "z", 90, 1.0f);
    frames(framesFor(0.75f));
    EXPECT_NEAR(obj("wheel").rotation(), 75, 0.5f);
    frames(framesFor(0.5f));
    EXPECT_NEAR(obj("wheel").rotation(), c.after, 0.5f);
  }
}

TEST_F(HelperRotateTest, IndicationOffFreezesALoopAndIndicationOnLetsItRunOn) {
  Object& wheel = obj("wheel");
  wheel.setRotation(0);
  argtweens::rotateTo(wheel, {{"z", 30}, {"time", 1.0f}, {"looptype", "pingpong"}, {"easetype", "linear"}});
  frames(framesFor(0.5f));
  ASSERT_NEAR(wheel.rotation(), 15, 0.5f);
  // The loop is paused half way, at 15 degrees, and a separate very short turn takes the wheel to
  // 0. The long wait that follows would show movement if the loop were still running.
  helper().IndicationOff("wheel");
  frames(2);
  EXPECT_NEAR(wheel.rotation(), 0, 1e-3f) << "turned to world angle 0 within 0.001 s";
  frames(framesFor(1));
  EXPECT_NEAR(wheel.rotation(), 0, 1e-3f) << "the loop stays paused";
  helper().IndicationOn("wheel");
  frames(1);
  EXPECT_NEAR(wheel.rotation(), 0, 1e-3f) << "the zero turn writes after the resumed loop for its one frame";
  // With the frame already run this makes 15 frames, or 0.25 s, since the loop resumed: 15 + 0.25
  // * 30 = 22.5. A loop begun afresh would be at only 7.5.
  frames(framesFor(0.25f) - 1);
  EXPECT_NEAR(wheel.rotation(), 22.5f, 0.6f) << "the loop runs on from where it was paused";
}

TEST_F(HelperRotateTest, OnlyTheCakePlateIsPutInPlace) {
  helper().IndicationOn("cake_plate");
  helper().IndicationOff("other_plate");
  // No frame has run since the calls, so the plate is placed at once and not by a tween. The other
  // plate keeps its position although it went through IndicationOff.
  expectNear(obj("cake_plate").localPosition(), {1.46f, -1.81f, 0});
  expectNear(obj("other_plate").localPosition(), {0.3f, 0.4f, 0});
  helper().IndicationOff("cake_plate");
  expectNear(obj("cake_plate").localPosition(), {1.46f, -1.81f, 0});
}

}  // namespace
}  // namespace fb
