/*
 * A press runs Go, which passes the scene name set in the content to the hand-off; an empty name
 * only logs an error and loads nothing.
 */
#include "flow/hand_off_button.hpp"

#include "flow/scene_handoff.hpp"
#include "platform/core/log.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void HandOffButton::Go() {
  if (target.empty()) {
    Log::error("HandOffButton: no target scene to hand off to");
    return;
  }
  handOff(target, LoadMode::Immediate);
}

void HandOffButton::Describe(TypeBuilder<HandOffButton>& t) {
  t.field("target", &HandOffButton::target).op("Go", &HandOffButton::Go);
}

FB_REGISTER_COMPONENT(HandOffButton)

}  // namespace fb
