// ButtonEffect, ArrowEffect, DownArrowEffect, LeftArrowEffect and BlinkEffect.
#include <gtest/gtest.h>

#include <vector>

#include "effects/blink_effect.hpp"
#include "effects_fixture.hpp"
#include "platform/core/random.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

using test::ArgExpect;
using test::EffectsTest;

// The two buttons differ only in their starting angle, which separates relative from absolute
// turning. The four LeftArrowEffect objects share a position and differ in direction, with "up"
// and the unset one standing for values that start no motion.
const char* kScene = R"(
  {"name": "button", "components": [{"type": "ButtonEffect"}]},
  {"name": "tilted_button", "rotation": 30, "components": [{"type": "ButtonEffect"}]},
  {"name": "arrow", "components": [{"type": "ArrowEffect"}]},
  {"name": "down", "position": [1, 2, 0.5], "components": [{"type": "DownArrowEffect"}]},
  {"name": "left", "position": [1, 2], "components": [{"type": "LeftArrowEffect", "fields": {"direction": "left"}}]},
  {"name": "right", "position": [1, 2], "components": [{"type": "LeftArrowEffect", "fields": {"direction": "right"}}]},
  {"name": "up", "position": [1, 2], "components": [{"type": "LeftArrowEffect", "fields": {"direction": "up"}}]},
  {"name": "unset", "position": [1, 2], "components": [{"type": "LeftArrowEffect"}]}
)";

TEST_F(EffectsTest, ButtonAndArrowEffectsStartTheirTweensWithTheScene) {
  constexpr auto Rot = ArgTweenKind::RotateTo;
  constexpr auto Mov = ArgTweenKind::MoveTo;
  constexpr auto Pong = ArgLoop::pingPong;
  struct Case {
    const char* object;
    float localRotation;  // right after the start
    std::vector<ArgExpect> argTweens;
  };
  // A button first adds 5 to its own angle, then swings to the absolute angle -5, so the tilted
  // one covers 40 degrees and takes 40 / 15 = 2.67 s. The arrow's width goes from 1 to 0.98 at 0.1
  // per second, hence 0.2 s. "down" starts at z 0.5 but its end is z 0, and that axis is checked
  // too. "left" moves towards larger x and "right" towards smaller.
  const Case cases[] = {
      // From 5 to -5 at 15 degrees per second; from 35 to -5 for an object at 30.
      {"button", 5, {{Rot, {0, 0, -5}, 0b100, 10.0f / 15, 15, ArgEase::linear, Pong}}},
      {"tilted_button", 35, {{Rot, {0, 0, -5}, 0b100, 40.0f / 15, 15, ArgEase::linear, Pong}}},
      {"arrow", 0, {{ArgTweenKind::ScaleTo, {0.98f, 0, 0}, 0b001, 0.2f, 0.1f, ArgEase::linear, Pong}}},
      {"down", 0, {{Mov, {1, 1.8f, 0}, 0b111, 0.5f, 0, ArgEase::easeOutSine, Pong}}},
      {"left", 0, {{Mov, {1.2f, 2, 0}, 0b111, 0.5f, 0, ArgEase::easeOutSine, Pong}}},
      {"right", 0, {{Mov, {0.8f, 2, 0}, 0b111, 0.5f, 0, ArgEase::easeOutSine, Pong}}},
      {"up", 0, {}},
      {"unset", 0, {}},
  };
  startScene(kScene);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    EXPECT_NEAR(obj(c.object).localRotation(), c.localRotation, 1e-3f);
    test::expectArgTweens(obj(c.object), c.argTweens);
  }
  // 160 frames bring the tilted button to the end of its first swing. One frame turns it 0.25
  // degrees, so the tolerance of 0.3 allows about one frame of difference.
  frames(framesFor(40.0f / 15));
  EXPECT_NEAR(obj("tilted_button").rotation(), -5, 0.3f) << "the absolute angle -5";
  EXPECT_NEAR(obj("arrow").localScale().y, 1, 1e-4f) << "only the width pulses";
}

// Forced game draws give the phase lengths: invisible 0.25 s, visible 0.5 s, invisible 0
// (resumes in the next frame), visible 0.1 s, then invisible again.
TEST_F(EffectsTest, BlinkEffectAlternatesWhiteInvisibleAndVisibleForDrawnTimes) {
  // The draws must be queued before the scene starts, because the first one is used in the scene's
  // first frame. They are taken in this order, one for each phase.
  for (const double u : {0.25, 0.5, 0.0, 0.1, 0.9}) Random::force(u);
  startScene(R"({"name": "sparkle", "sprite": {"image": "square", "color": [1, 0, 0, 0.5]},
                 "components": [{"type": "BlinkEffect"}]})");
  const SpriteRenderer& sprite = obj("sparkle").require<SpriteRenderer>();
  const BlinkEffect& blink = obj("sparkle").require<BlinkEffect>();
  EXPECT_EQ(sprite.color, (Color{1, 1, 1, 0})) << "the tint is replaced by white";
  EXPECT_FLOAT_EQ(blink.time, 0.25f);
  struct Step {
    int frames;  // after the previous step
    float alpha;
    float time;
  };
  // Each pair of steps stops one frame before a change and then on it: 14 + 1 frames for 0.25 s,
  // 29 + 1 for 0.5 s, 5 + 1 for 0.1 s. The drawn 0 still costs one frame.
  const Step steps[] = {
      {14, 0, 0.25f}, {1, 1, 0.5f}, {29, 1, 0.5f}, {1, 0, 0.0f}, {1, 1, 0.1f}, {5, 1, 0.1f}, {1, 0, 0.9f},
  };
  int at = 0;
  for (const auto& s : steps) {
    at += s.frames;
    SCOPED_TRACE("frame " + std::to_string(at) + " after the start");
    frames(s.frames);
    EXPECT_EQ(sprite.color, (Color{1, 1, 1, s.alpha}));
    EXPECT_FLOAT_EQ(blink.time, s.time);
  }
  EXPECT_EQ(Scheduler::get().routineCount(), 1u) << "one phase routine at a time, without end";
}

}  // namespace
}  // namespace fb
