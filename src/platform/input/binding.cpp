/*
 * Calls an operation found by component and operation name, and checks such names in a scene
 * file's JSON before they are used. FieldTraits<Arg> turns the JSON argument into the Arg that
 * callBound() later passes to callBinding(). On both paths a missing target means the object that
 * holds the binding.
 */
#include "platform/input/binding.hpp"

#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

namespace fb {

bool callBinding(Object& self, const Ref<Object>& target, const std::string& component, const std::string& operation,
                 const Arg& arg, std::string_view who) {
  Object* on = target ? target.get() : &self;
  Component* c = on->findComponent(component);
  if (!c) {
    Log::error(self.path() + "." + std::string(who) + ": no " + component + " on " + on->name() + " for \"" +
              operation + "\"");
    return false;
  }
  return c->call(operation, arg);  // logs a missing operation or an argument that does not fit
}

namespace {

std::string text(const nlohmann::json& fields, const char* key) {
  auto it = fields.find(key);
  return it != fields.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Why arg cannot be passed to an operation taking kind, or "".
std::string argProblem(const nlohmann::json* arg, ArgKind kind) {
  // A written null counts the same as no argument at all.
  const bool none = !arg || arg->is_null();
  switch (kind) {
    // An operation without an argument accepts a binding that has one; it is not reported.
    case ArgKind::None:
      return "";
    case ArgKind::Int:
      // Tests the value, not how it is written: 3.0 passes, 2.5 does not.
      if (!none && arg->is_number() && std::floor(arg->get<double>()) == arg->get<double>()) return "";
      return "takes a whole number";
    case ArgKind::Float:
      return !none && arg->is_number() ? "" : "takes a number";
    case ArgKind::Text:
      return !none && arg->is_string() ? "" : "takes a text";
    case ArgKind::Object:
      return "takes an object, which a scene file cannot pass";
  }
  return "";
}

}  // namespace

// Stops at the first problem, since each step needs the one before: the operation can only be
// looked up in a type that was found, and the argument only be judged by that operation's kind.
std::vector<FieldProblem> checkBinding(const nlohmann::json& fields, std::string_view selfPath,
                                       const ValidateContext& ctx) {
  const std::string component = text(fields, "component");
  const std::string operation = text(fields, "operation");
  if (component.empty()) return {{"component", "a binding needs the component type to call"}};
  if (operation.empty()) return {{"operation", "a binding needs the operation to call"}};
  const TypeInfo* type = Registry::get().find(component);
  if (!type) return {{"component", "no component type \"" + component + "\""}};
  // A target that is not a string is treated here as absent, so the check falls back to selfPath.
  const bool hasTarget = fields.contains("target") && fields["target"].is_string();
  const std::string on = hasTarget ? fields["target"].get<std::string>() : std::string(selfPath);
  if (!ctx.hasComponent(on, component)) {
    return {{hasTarget ? "target" : "component", "object \"" + on + "\" has no " + component}};
  }
  const OperationInfo* op = type->operation(operation);
  if (!op) return {{"operation", component + " has no operation \"" + operation + "\""}};
  auto arg = fields.find("arg");
  std::string why = argProblem(arg == fields.end() ? nullptr : &*arg, op->arg);
  if (!why.empty()) return {{"arg", component + "." + operation + " " + why}};
  return {};
}

std::string FieldTraits<Arg>::validate(const nlohmann::json& j, const ValidateContext&) const {
  return isFieldInt(j) || isFieldNumber(j) || j.is_string() || j.is_null() ? "" : "expected " + kind() + ", got " + describeJson(j);
}

void FieldTraits<Arg>::assign(Arg& m, const nlohmann::json& j, const BuildContext&) const {
  // Whole numbers must be tested first, because is_number() is true for them too and would store 2
  // as a float.
  if (isFieldInt(j)) {
    m = j.get<int>();
  } else if (j.is_number()) {
    m = j.get<float>();
  } else if (j.is_string()) {
    m = j.get<std::string>();
  } else {
    // Of the values validate() lets through, this is null: the argument is left unset.
    m = std::monostate{};
  }
}

bool BindingFields::callBound(Object& self, std::string_view who) const {
  return callBinding(self, target, component, operation, arg, who);
}

}  // namespace fb
