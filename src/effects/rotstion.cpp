/*
 * Runs a swing through a CalmLoop, reading the half-width and the time from the component's fields
 * when the loop builds it.
 */
#include "effects/rotstion.hpp"

#include "effects/swing.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void Rotstion::Start() {
  calm_.begin(object(), [this](Object& o) { return std::vector<ArgTween>{startSwing(o, rotationvalue, time)}; });
}

void Rotstion::Describe(TypeBuilder<Rotstion>& t) {
  t.field("rotationvalue", &Rotstion::rotationvalue).field("time", &Rotstion::time);
}

FB_REGISTER_COMPONENT(Rotstion)

}  // namespace fb
