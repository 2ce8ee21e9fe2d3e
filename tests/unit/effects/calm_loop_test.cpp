// Reduced motion and the looping decorations: still from the start, stopped and put back
// when it is turned on, moving again when it is turned off.
#include "effects/calm_loop.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "platform/services/player_settings.hpp"
#include "platform/services/store.hpp"

namespace fb {
namespace {

// The system's wish is static state that outlives a test, so TearDown resets it along with the
// store's memory; otherwise the next test could start calmed.
class CalmLoopTest : public test::EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    Store::get().open({});
  }
  void TearDown() override {
    Store::get().clearMemory();
    PlayerSettings::setSystemReducedMotion(false);
    EffectsTest::TearDown();
  }
};

// The body of a JSON list, without outer brackets, because startScene() adds them. "Rotstion" and
// "Rotation" are two different component types, so neither spelling can be changed to the other
// here.
const char* kLoops = R"(
  {"name": "indicator", "position": [1, 2], "components": [{"type": "IndicatorEffects", "fields": {"rotationvalue": 10, "time": 0.7}}]},
  {"name": "swing", "rotation": 30, "components": [{"type": "Rotstion", "fields": {"rotationvalue": 15, "time": 2}}]},
  {"name": "turner", "components": [{"type": "Rotation"}]},
  {"name": "jumper", "position": [2, 2], "components": [{"type": "Jump", "fields": {"jumpx": -1, "jumpy": 0.5}}]}
)";

struct Pose2 {
  const char* object;
  Vec3 position;
  float rotation;
};
// The jumper is left out: when calmed it is put at the end of its jump, not held where it began.
const Pose2 kStartPoses[] = {{"indicator", {1, 2, 0}, 0}, {"swing", {0, 0, 0}, 30}, {"turner", {0, 0, 0}, 0}};

TEST_F(CalmLoopTest, WithReducedMotionTheLoopsKeepStillAndTheJumpIsAtItsEnd) {
  PlayerSettings::set(Choice::ReducedMotion, true);
  startScene(kLoops);
  frames(framesFor(1.5f));
  for (const Pose2& p : kStartPoses) {
    SCOPED_TRACE(p.object);
    test::expectNear(obj(p.object).position(), p.position);
    EXPECT_NEAR(obj(p.object).localRotation(), p.rotation, 1e-3f);
    EXPECT_TRUE(ArgTweenSystem::get().tweensOf(obj(p.object)).empty());
  }
  // The jump's fields are a target, not an offset: from (2, 2) it lands on (-1, 0.5), where an
  // offset would give (1, 2.5). Its tweens are looked up in TweenSystem, those of the loops in
  // ArgTweenSystem.
  test::expectNear(obj("jumper").position(), {-1, 0.5f, 0});
  EXPECT_TRUE(TweenSystem::get().tweensOf(obj("jumper")).empty());
}

TEST_F(CalmLoopTest, TheSystemsWishCountsUntilThePlayerChooses) {
  PlayerSettings::setSystemReducedMotion(true);
  startScene(kLoops);
  EXPECT_TRUE(ArgTweenSystem::get().tweensOf(obj("swing")).empty());
  // The system's wish is still on here, so the swing moving again shows that an explicit choice
  // outranks it.
  PlayerSettings::set(Choice::ReducedMotion, false);  // the player wants motion after all
  frames(1);
  EXPECT_EQ(ArgTweenSystem::get().tweensOf(obj("swing")).size(), 1u);
}

TEST_F(CalmLoopTest, TurningItOnMidwayStopsTheLoopsWhereTheyBeganAndOffStartsThemAgain) {
  startScene(kLoops);
  frames(framesFor(0.25f));
  // Without this check the poses compared below could match simply because nothing had moved yet.
  EXPECT_GT(std::fabs(obj("swing").localRotation() - 30), 1.0f) << "swinging";
  PlayerSettings::set(Choice::ReducedMotion, true);
  frames(framesFor(0.5f));
  for (const Pose2& p : kStartPoses) {
    SCOPED_TRACE(p.object);
    test::expectNear(obj(p.object).position(), p.position);
    EXPECT_NEAR(obj(p.object).localRotation(), p.rotation, 1e-3f);
    EXPECT_TRUE(ArgTweenSystem::get().tweensOf(obj(p.object)).empty());
  }
  PlayerSettings::set(Choice::ReducedMotion, false);
  // No frame runs after the choice, so these angles are set within the call itself: the swing goes
  // from 30 to 15 and the turner from 0 to 5.
  EXPECT_NEAR(obj("swing").localRotation(), 15, 1e-3f) << "the swing's first turn, from its start angle";
  EXPECT_NEAR(obj("turner").localRotation(), 5, 1e-3f);
  EXPECT_EQ(ArgTweenSystem::get().tweensOf(obj("indicator")).size(), 2u);
}

TEST_F(CalmLoopTest, ShakesMoveASmallShareOfTheirStrengthWhileCalmed) {
  const char* kShaker = R"({"name": "shaker", "components": [{"type": "shake", "fields":
     {"time": 2, "strengt": 0.4, "vibrato": 8, "randomness": 45}}]})";
  for (const bool calm : {false, true}) {
    SCOPED_TRACE(calm ? "calm" : "full");
    PlayerSettings::set(Choice::ReducedMotion, calm);
    startScene(kShaker);
    for (const TweenInfo& t : TweenSystem::get().tweensOf(obj("shaker"))) {
      // Calmed, the shake keeps 0.15 of its strength: 0.4 * 0.15 = 0.06.
      EXPECT_NEAR(t.end.x, calm ? 0.06f : 0.4f, 1e-4f);
      EXPECT_FLOAT_EQ(t.duration, 2) << "the timing stays";
    }
    TweenSystem::get().killAll();
  }
}

}  // namespace
}  // namespace fb
