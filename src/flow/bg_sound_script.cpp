#include "flow/bg_sound_script.hpp"

#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"

namespace fb {

void BgSoundScript::Start() {
  scene().keepAcrossLoads(object());
}

FB_REGISTER_COMPONENT(BgSoundScript)

}  // namespace fb
