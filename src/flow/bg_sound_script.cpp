/*
 * Hands itself to keepOnce when the component starts.
 */
#include "flow/bg_sound_script.hpp"

#include "flow/keep_once.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void BgSoundScript::Start() {
  keepOnce(*this);
}

FB_REGISTER_COMPONENT(BgSoundScript)

}  // namespace fb
