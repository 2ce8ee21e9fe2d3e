#include "platform/input/binding.hpp"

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

std::string FieldTraits<Arg>::validate(const nlohmann::json& j, const ValidateContext&) const {
  return j.is_number() || j.is_string() || j.is_null() ? "" : "expected " + kind() + ", got " + describeJson(j);
}

void FieldTraits<Arg>::assign(Arg& m, const nlohmann::json& j, const BuildContext&) const {
  if (j.is_number_integer()) {
    m = j.get<int>();
  } else if (j.is_number()) {
    m = j.get<float>();
  } else if (j.is_string()) {
    m = j.get<std::string>();
  } else {
    m = std::monostate{};
  }
}

}  // namespace fb
