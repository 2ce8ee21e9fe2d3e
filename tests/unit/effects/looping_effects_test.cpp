// IndicatorEffects, Rotstion, Rotation, Jump and shake: the tweens each starts with its
// scene, read back from the two tween systems.
#include <gtest/gtest.h>

#include <vector>

#include "effects_fixture.hpp"

namespace fb {
namespace {

using test::ArgExpect;
using test::EffectsTest;
using test::expectNear;

// Most effects appear with fields and again without, so the expected values below also pin down
// the defaults: "still", "calm", "jumper" and "turner" set no fields at all.
const char* kScene = R"(
  {"name": "indicator", "position": [1, 2, 0.5],
   "components": [{"type": "IndicatorEffects", "fields": {"rotationvalue": 10, "time": 0.7}}]},
  {"name": "indicator_flat", "position": [-1, 0], "components": [{"type": "IndicatorEffects"}]},
  {"name": "swing", "rotation": 30, "components": [{"type": "Rotstion", "fields": {"rotationvalue": 15, "time": 2}}]},
  {"name": "still", "components": [{"type": "Rotstion"}]},
  {"name": "turner", "components": [{"type": "Rotation"}]},
  {"name": "jumper", "position": [2, 2], "components": [{"type": "Jump"}]},
  {"name": "hopper", "components": [{"type": "Jump", "fields":
     {"jumpx": 1, "jumpy": -2, "jumpz": 0.5, "jumppower": 3, "No_ofJumps": 2, "Delay": 2, "time": 0.8}}]},
  {"name": "shaker", "position": [0.5, 0.5], "components": [{"type": "shake", "fields":
     {"time": 2, "strengt": 0.3, "vibrato": 8, "randomness": 45}}]},
  {"name": "calm", "position": [0.5, 0.5], "components": [{"type": "shake"}]}
)";

TEST_F(EffectsTest, LoopingEffectsStartTheirTweensWithTheScene) {
  constexpr auto Rot = ArgTweenKind::RotateTo;
  constexpr auto Mov = ArgTweenKind::MoveTo;
  // One bit for each axis with x lowest, so 0b100 is a turn about z and 0b111 a move on all three.
  constexpr auto Z = 0b100;
  struct Case {
    const char* object;
    float localRotation;  // right after the start
    std::vector<ArgExpect> argTweens;
  };
  // The angle after the start is the scene's rotation less rotationvalue: 0 - 10 = -10 for
  // "indicator" and 30 - 15 = 15 for "swing". The tween's end is rotationvalue itself, whatever
  // the scene's rotation was. The bob ends 0.2 below the starting y, 2 to 1.8 and 0 to -0.2, and
  // at z 0.
  const Case cases[] = {
      {"indicator",
       -10,
       {{Mov, {1, 1.8f, 0}, 0b111, 0.3f, 0, ArgEase::easeOutSine, ArgLoop::pingPong},
        {Rot, {0, 0, 10}, Z, 0.7f, 0, ArgEase::linear, ArgLoop::pingPong}}},
      {"indicator_flat",
       0,
       {{Mov, {-1, -0.2f, 0}, 0b111, 0.3f, 0, ArgEase::easeOutSine, ArgLoop::pingPong},
        {Rot, {0, 0, 0}, Z, 0.5f, 0, ArgEase::linear, ArgLoop::pingPong}}},
      {"swing", 15, {{Rot, {0, 0, 15}, Z, 2, 0, ArgEase::linear, ArgLoop::pingPong}}},
      {"still", 0, {{Rot, {0, 0, 0}, Z, 0.5f, 0, ArgEase::linear, ArgLoop::pingPong}}},
      // 15005 degrees at 20 degrees per second.
      {"turner", 5, {{Rot, {0, 0, -15000}, Z, 750.25f, 20, ArgEase::linear, ArgLoop::none}}},
  };
  startScene(kScene);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    EXPECT_NEAR(obj(c.object).localRotation(), c.localRotation, 1e-3f);
    test::expectArgTweens(obj(c.object), c.argTweens);
  }

  // What one kind does not use is left at 0 in the table: jumps have no vibrato or randomness,
  // shakes no jump power or count.
  struct PropCase {
    const char* object;
    TweenKind kind;
    Vec3 end;
    float duration;
    float delay;
    float jumpPower;
    int jumps;
    int vibrato;
    float randomness;
  };
  // "jumper" shows the defaults: one jump of power 1 to the origin, after 1 s and lasting 0.5 s.
  // "shaker" has two rows because one component starts two tweens, for position and for scale,
  // with the same strength of 0.3 on x and y.
  const PropCase props[] = {
      {"jumper", TweenKind::Jump, {0, 0, 0}, 0.5f, 1, 1, 1, 0, 0},
      {"hopper", TweenKind::Jump, {1, -2, 0.5f}, 0.8f, 2, 3, 2, 0, 0},
      {"shaker", TweenKind::ShakePosition, {0.3f, 0.3f, 0}, 2, 0, 0, 0, 8, 45},
      {"shaker", TweenKind::ShakeScale, {0.3f, 0.3f, 0}, 2, 0, 0, 0, 8, 45},
  };
  for (const auto& p : props) {
    SCOPED_TRACE(std::string(p.object) + " " + std::string(kindName(p.kind)));
    const auto all = TweenSystem::get().tweensOf(obj(p.object));
    // Picked by kind and not by index, since "shaker" has two tweens and their order is not part
    // of the test.
    auto it = std::find_if(all.begin(), all.end(), [&](const TweenInfo& t) { return t.kind == p.kind; });
    // Has to stop the test here, because the lines below read through the iterator.
    ASSERT_NE(it, all.end());
    EXPECT_EQ(it->ease, kDefaultEase);
    EXPECT_EQ(it->loops, 1);
    EXPECT_FLOAT_EQ(it->duration, p.duration);
    EXPECT_FLOAT_EQ(it->delay, p.delay);
    EXPECT_FALSE(it->snapping);
    EXPECT_TRUE(it->id.empty());
    if (p.kind == TweenKind::Jump) {
      expectNear(it->end, p.end);
      EXPECT_FLOAT_EQ(it->jumpPower, p.jumpPower);
      EXPECT_EQ(it->jumps, p.jumps);
    } else {
      // For a shake the end holds the strength on each axis and not a place to arrive at; x and y
      // are compared.
      EXPECT_NEAR(it->end.x, p.end.x, 1e-4f);
      EXPECT_NEAR(it->end.y, p.end.y, 1e-4f);
      EXPECT_EQ(it->vibrato, p.vibrato);
      EXPECT_FLOAT_EQ(it->randomness, p.randomness);
    }
  }
}

// One scene is followed along a single timeline, so every step counts on the frames run before it:
// about 0.3, 0.6, 0.7, 1.5 and then 3 s.
TEST_F(EffectsTest, LoopingEffectsMoveAsTheirTweensSay) {
  startScene(kScene);
  frames(framesFor(0.3f));
  EXPECT_NEAR(obj("indicator").position().y, 1.8f, 1e-3f) << "bobbed down";
  EXPECT_NEAR(obj("indicator").position().z, 0, 1e-3f) << "the bob ends at z 0";
  // The bob takes 0.3 s each way, so a full round is over at 0.6 s.
  frames(framesFor(0.3f));
  EXPECT_NEAR(obj("indicator").position().y, 2, 1e-3f) << "and back up";
  frames(framesFor(0.1f));
  EXPECT_NEAR(obj("indicator").rotation(), 10, 1e-2f) << "swung from -10 to +10 in 0.7 s";
  EXPECT_NEAR(obj("still").rotation(), 0, 1e-4f);
  // Jump without values: the world origin, 1 s after the start, over 0.5 s.
  EXPECT_NEAR(obj("jumper").position().x, 2, 1e-4f);
  // About 0.7 s have passed, so this runs the rest up to 1.5 s, which is the jump's 1 s delay plus
  // its 0.5 s.
  frames(framesFor(1.5f) - framesFor(0.7f));
  expectNear(obj("jumper").position(), {0, 0, 0});
  // Shakes end where they began; a shake without values never moves.
  frames(framesFor(1.5f));
  // By now 3 s have passed, well beyond the 2 s of both shakes.
  expectNear(obj("shaker").position(), {0.5f, 0.5f, 0});
  expectNear(obj("shaker").localScale(), {1, 1, 1});
  expectNear(obj("calm").position(), {0.5f, 0.5f, 0});
  expectNear(obj("calm").localScale(), {1, 1, 1});
}

}  // namespace
}  // namespace fb
