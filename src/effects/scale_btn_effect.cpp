#include "effects/scale_btn_effect.hpp"

#include "platform/argtween/argtweens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void ScaleBtnEffect::Start() {
  const Vec3 s = object().localScale();
  pulse_ = argtweens::scaleTo(object(), {{"x", s.x + 0.1f},
                                         {"y", s.y + 0.1f},
                                         {"time", 0.5f},
                                         {"easetype", ArgEase::easeOutElastic},
                                         {"looptype", ArgLoop::pingPong}});
}

FB_REGISTER_COMPONENT(ScaleBtnEffect)

}  // namespace fb
