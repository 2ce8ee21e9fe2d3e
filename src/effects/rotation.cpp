/*
 * Gives a CalmLoop a function that turns the object by 5 degrees and then starts one
 * constant-speed rotation from that new angle.
 */
#include "effects/rotation.hpp"

#include "platform/argtween/argtweens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void Rotation::Start() {
  calm_.begin(object(), [](Object& o) {
    o.setLocalRotation(o.localRotation() + 5);
    return std::vector<ArgTween>{argtweens::rotateTo(o, {{"z", -15000}, {"speed", 20}, {"easeType", ArgEase::linear}})};
  });
}

FB_REGISTER_COMPONENT(Rotation)

}  // namespace fb
