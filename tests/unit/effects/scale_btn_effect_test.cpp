#include "effects/scale_btn_effect.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "platform/argtween/argtweens.hpp"

namespace fb {
namespace {

using test::EffectsTest;
using test::expectNear;

// Added at run time, the pulse starts in the next start phase from the scale the object
// has then; the tween is the object's, so removing the component leaves it running until
// it is stopped.
TEST_F(EffectsTest, ScaleBtnEffectAddedAtRunTimePulsesUntilItsTweenIsStopped) {
  startScene(R"({"name": "hint", "scale": [2, 3]})");
  Object& hint = obj("hint");
  ScaleBtnEffect& pulse = hint.add<ScaleBtnEffect>();
  EXPECT_FALSE(pulse.pulse());
  frames(1);
  test::expectArgTweens(
      hint, {{ArgTweenKind::ScaleTo, {2.1f, 3.1f, 0}, 0b011, 0.5f, 0, ArgEase::easeOutElastic, ArgLoop::pingPong}});
  frames(framesFor(0.5f));
  expectNear(hint.localScale(), {2.1f, 3.1f, 1});
  const ArgTween tween = pulse.pulse();
  hint.removeComponent(pulse);
  frames(1);
  EXPECT_EQ(hint.get<ScaleBtnEffect>(), nullptr);
  EXPECT_TRUE(tween.isActive());
  tween.stop();
  EXPECT_TRUE(ArgTweenSystem::get().tweensOf(hint).empty());
}

// Zero-length swings, shakes and jumps end or repeat without holding up the frame.
TEST_F(EffectsTest, ZeroDurationsNeverFreezeAFrame) {
  startScene(R"({"name": "a", "components": [{"type": "IndicatorEffects", "fields": {"rotationvalue": 5, "time": 0}}]},
                {"name": "b", "components": [{"type": "Rotstion", "fields": {"rotationvalue": 5, "time": 0}}]},
                {"name": "c", "components": [{"type": "Jump", "fields": {"time": 0, "Delay": 0}}]},
                {"name": "d", "components": [{"type": "shake", "fields": {"strengt": 1, "vibrato": 10}}]})");
  frames(120);
  expectNear(obj("c").position(), {0, 0, 0});
  expectNear(obj("d").position(), {0, 0, 0});
}

}  // namespace
}  // namespace fb
