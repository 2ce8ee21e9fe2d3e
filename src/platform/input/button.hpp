#pragma once
// A button: calls an operation by name on a component of a target object when the
// pointer is released over the object it was pressed on. Switching the component off
// makes the button not pressable. It is hit-tested on its collider, or on its sprite's
// bounds when the object has no collider.
#include <string>

#include "platform/core/component.hpp"
#include "platform/input/binding_fields.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class Button : public Component, public BindingFields {
 public:
  bool interactable() const { return enabled(); }
  void setInteractable(bool on) { setEnabled(on); }
  /// Calls the bound operation now (the engine calls this on a click).
  void press();

  static void Describe(TypeBuilder<Button>& t);
};

}  // namespace fb
