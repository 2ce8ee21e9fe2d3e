#pragma once
// StartBinding: calls an operation by name when its scene starts, the way a Button calls
// one when pressed: the component `component` on `target` (its own object when unset),
// operation `operation`, optional argument `arg`. Runs once, in the start phase of the
// scene's first frame (or of the frame after its object first becomes active), in
// hierarchy order with the other start handlers.
#include <string>

#include "platform/core/component.hpp"
#include "platform/input/binding_fields.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class StartBinding : public Component, public BindingFields {
 public:
  void Start() override;

  static void Describe(TypeBuilder<StartBinding>& t);
};

}  // namespace fb
