#pragma once
// The four fields of a component that calls an operation by name (Button when pressed,
// StartBinding when its scene starts): the component `component` (a registered type name)
// on `target` (its own object when unset), operation `operation`, optional argument `arg`.
// describeBinding (binding.hpp) declares them and their check for the scene files.
#include <string>
#include <string_view>

#include "platform/core/handle.hpp"
#include "platform/core/value.hpp"

namespace fb {

class Object;

struct BindingFields {
  Ref<Object> target;
  std::string component;  // registered type name on target
  std::string operation;
  Arg arg;

  /// Calls the bound operation on target (self when unset); see callBinding.
  bool callBound(Object& self, std::string_view who) const;
};

}  // namespace fb
