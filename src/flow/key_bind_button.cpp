/*
 * Listen puts the shared key bindings into waiting for this action, and Update reads that state
 * back every frame to rewrite the label. The button keeps no waiting flag of its own, so it
 * follows along when another button takes over the wait.
 */
#include "flow/key_bind_button.hpp"

#include <string>

#include "platform/core/field_traits.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/render/text_label.hpp"

namespace fb {

void KeyBindButton::Listen() {
  KeyBindings::listen(action);
}

void KeyBindButton::Update() {
  // Looked up anew each frame, so a button without this child throws at its first update.
  Object* label = object().findInChildren("key");
  if (!label) throw Missing("object \"key\" under " + object().name());
  // A key's name is the keyboard's own ("Enter", "P"): the tables give it as it is.
  label->require<TextLabel>().value =
      KeyBindings::listening() == action ? "Key?" : KeyBindings::name(KeyBindings::key(action));
}

void KeyBindButton::Describe(TypeBuilder<KeyBindButton>& t) {
  t.field("action", &KeyBindButton::action,
          EnumNames<KeyAction>{{"press", KeyAction::Press}, {"pause", KeyAction::Pause}, {"back", KeyAction::Back}})
      .op("Listen", &KeyBindButton::Listen);
}

FB_REGISTER_COMPONENT(KeyBindButton)

}  // namespace fb
