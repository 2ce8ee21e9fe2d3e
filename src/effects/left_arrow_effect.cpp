/*
 * Picks a sideways offset from the direction text and starts one endless tween to the world
 * position that far away.
 */
#include "effects/left_arrow_effect.hpp"

#include "platform/argtween/argtweens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void LeftArrowEffect::Start() {
  const Vec3 p = object().position();
  float dx = 0;
  if (direction == "left") {
    dx = 0.2f;
  } else if (direction == "right") {
    dx = -0.2f;
  } else {
    // Leaving before the tween is made keeps the position untouched, z included. The comparison is
    // exact, so "Left" ends here too.
    return;
  }
  argtweens::moveTo(object(), {{"position", Vec3{p.x + dx, p.y, 0}},
                               {"easeType", ArgEase::easeOutSine},
                               {"time", 0.5f},
                               {"loopType", ArgLoop::pingPong}});
}

void LeftArrowEffect::Describe(TypeBuilder<LeftArrowEffect>& t) {
  t.field("direction", &LeftArrowEffect::direction);
}

FB_REGISTER_COMPONENT(LeftArrowEffect)

}  // namespace fb
