/*
 * Runs a position shake and a scale shake side by side on one object, both fed from the same four
 * fields.
 */
#include "effects/shake.hpp"

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {

void shake::Start() {
  // Converted once and given to both tweens, so they have the same length.
  const float seconds = static_cast<float>(time);
  tweens::shakePosition(object(), seconds, strengt, vibrato, randomness, false);
  tweens::shakeScale(object(), seconds, strengt, vibrato, randomness);
}

void shake::Describe(TypeBuilder<shake>& t) {
  t.field("time", &shake::time)
      .field("strengt", &shake::strengt)
      .field("vibrato", &shake::vibrato)
      .field("randomness", &shake::randomness);
}

FB_REGISTER_COMPONENT(shake)

}  // namespace fb
