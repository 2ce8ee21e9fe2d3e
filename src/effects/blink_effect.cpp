#include "effects/blink_effect.hpp"

#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/registry.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {

void BlinkEffect::Start() {
  startRoutine(blinkEffect(), "blinkEffect");
}

Routine BlinkEffect::blinkEffect() {
  object().require<SpriteRenderer>().color = Color{1, 1, 1, 0};
  time = Random::Range(0.0f, 1.0f);
  co_await wait(time);  // a phase of 0 s resumes in the next frame, never in this one
  object().require<SpriteRenderer>().color = Color{1, 1, 1, 1};
  time = Random::Range(0.0f, 1.0f);
  co_await wait(time);
  startRoutine(blinkEffect(), "blinkEffect");
}

void BlinkEffect::Describe(TypeBuilder<BlinkEffect>& t) {
  t.field("time", &BlinkEffect::time);
}

FB_REGISTER_COMPONENT(BlinkEffect)

}  // namespace fb
