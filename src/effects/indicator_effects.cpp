/*
 * Hands a CalmLoop a function that starts a bob and a swing on the object and returns both tweens,
 * so that the loop holds them together.
 */
#include "effects/indicator_effects.hpp"

#include "effects/swing.hpp"
#include "platform/argtween/argtweens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void IndicatorEffects::Start() {
  calm_.begin(object(), [this](Object& o) {
    const Vec3 p = o.position();
    // The end point comes from the position read when the function runs: an object at y 3 bobs
    // between 3 and 2.8.
    ArgTween bob = argtweens::moveTo(o, {{"position", Vec3{p.x, p.y - 0.2f, 0}},
                                         {"easeType", ArgEase::easeOutSine},
                                         {"time", 0.3f},
                                         {"loopType", ArgLoop::pingPong}});
    return std::vector<ArgTween>{bob, startSwing(o, rotationvalue, time)};
  });
}

void IndicatorEffects::Describe(TypeBuilder<IndicatorEffects>& t) {
  t.field("rotationvalue", &IndicatorEffects::rotationvalue).field("time", &IndicatorEffects::time);
}

FB_REGISTER_COMPONENT(IndicatorEffects)

}  // namespace fb
