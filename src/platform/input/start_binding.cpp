#include "platform/input/start_binding.hpp"

#include "platform/core/log.hpp"
#include "platform/core/registry.hpp"

namespace fb {

template <>
struct FieldTraits<StartArg> {
  std::string kind() const { return "a number or a text"; }
  std::string validate(const nlohmann::json& j, const ValidateContext&) const {
    return j.is_number() || j.is_string() || j.is_null() ? "" : "expected " + kind() + ", got " + describeJson(j);
  }
  void assign(StartArg& m, const nlohmann::json& j, const BuildContext&) const {
    if (j.is_number_integer()) {
      m.value = j.get<int>();
    } else if (j.is_number()) {
      m.value = j.get<float>();
    } else if (j.is_string()) {
      m.value = j.get<std::string>();
    } else {
      m.value = std::monostate{};
    }
  }
  std::string show(const StartArg& m) const { return showArg(m.value); }
};

void StartBinding::Start() {
  Object* on = target ? target.get() : &object();
  Component* c = on->findComponent(component);
  if (!c) {
    Log::line(object().path() + ".StartBinding: no " + component + " on " + on->name() + " for \"" + operation + "\"");
    return;
  }
  if (!c->call(operation, arg.value)) {
    Log::line(object().path() + ".StartBinding: " + component + " has no operation \"" + operation +
              "\" taking that argument");
  }
}

void StartBinding::Describe(TypeBuilder<StartBinding>& t) {
  t.field("target", &StartBinding::target)
      .field("component", &StartBinding::component)
      .field("operation", &StartBinding::operation)
      .field("arg", &StartBinding::arg);
}

FB_REGISTER_COMPONENT(StartBinding)

}  // namespace fb
