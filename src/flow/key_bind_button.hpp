#pragma once
// KeyBindButton: a button of the settings panel that chooses the keyboard key of one
// action (press, pause or back; KeyBindings). Its operation Listen makes the next key that
// goes down the action's key; until then its child label "key" reads "Key?", and
// after it the key's name. Pressing it again, or another one, starts a new wait.
#include "platform/core/component.hpp"
#include "platform/input/key_bindings.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class KeyBindButton : public Component {
 public:
  KeyAction action = KeyAction::Press;

  void Update() override;
  /// The button's operation.
  void Listen();

  static void Describe(TypeBuilder<KeyBindButton>& t);
};

}  // namespace fb
