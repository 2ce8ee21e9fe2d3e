/*
 * Turns the object once, then hands it to a constant-speed tween.
 */
#include "effects/rotation.hpp"

#include "platform/argtween/argtweens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void Rotation::Start() {
  // Done before the tween starts, so an object at 0 turns from 5 to -15000: 15005 degrees, about
  // 750 seconds.
  object().setLocalRotation(object().localRotation() + 5);
  argtweens::rotateTo(object(), {{"z", -15000}, {"speed", 20}, {"easeType", ArgEase::linear}});
}

FB_REGISTER_COMPONENT(Rotation)

}  // namespace fb
