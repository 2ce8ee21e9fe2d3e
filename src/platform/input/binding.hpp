#pragma once
// A binding names an operation to call by name: the component `component` (a registered
// type name) on a target object, the operation, and an optional argument. Buttons call
// theirs when clicked, StartBinding when its scene starts.
#include <string>
#include <string_view>

#include "platform/core/field_traits.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/value.hpp"
#include "platform/input/binding_fields.hpp"

namespace fb {

class Object;

/// Calls the bound operation on target (self when target is unset). Logs one line naming
/// `who` and returns false when there is no such component or operation, or the argument
/// does not fit.
bool callBinding(Object& self, const Ref<Object>& target, const std::string& component, const std::string& operation,
                 const Arg& arg, std::string_view who);

/// Checks a binding as written in a scene file, before anything is pressed: the component
/// type exists and sits on the target (self when no target is given), the type has the
/// operation, and the argument fits it.
std::vector<FieldProblem> checkBinding(const nlohmann::json& fields, std::string_view selfPath,
                                       const ValidateContext& ctx);

/// Declares the four binding fields of T (a Button, a StartBinding) and their check.
template <class T>
void describeBinding(TypeBuilder<T>& t) {
  t.field("target", static_cast<Ref<Object> T::*>(&T::target))
      .field("component", static_cast<std::string T::*>(&T::component))
      .field("operation", static_cast<std::string T::*>(&T::operation))
      .field("arg", static_cast<Arg T::*>(&T::arg))
      .check(checkBinding);
}

/// An argument in a scene file: a whole number, a number or a text.
template <>
struct FieldTraits<Arg> {
  std::string kind() const { return "a number or a text"; }
  std::string validate(const nlohmann::json& j, const ValidateContext&) const;
  void assign(Arg& m, const nlohmann::json& j, const BuildContext&) const;
  std::string show(const Arg& m) const { return showArg(m); }
};

}  // namespace fb
