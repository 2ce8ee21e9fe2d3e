#include "flow/dont.hpp"

#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"

namespace fb {

void dont::Start() {
  scene().keepAcrossLoads(object());
}

FB_REGISTER_COMPONENT(dont)

}  // namespace fb
