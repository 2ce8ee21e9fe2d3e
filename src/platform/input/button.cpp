#include "platform/input/button.hpp"

#include "platform/core/log.hpp"
#include "platform/core/registry.hpp"

namespace fb {

// A button's argument is written as a plain JSON value: a whole number, a number or a text.
template <>
struct FieldTraits<Arg> {
  std::string kind() const { return "a number or a text"; }
  std::string validate(const nlohmann::json& j, const ValidateContext&) const {
    return j.is_number() || j.is_string() || j.is_null() ? "" : "expected " + kind() + ", got " + describeJson(j);
  }
  void assign(Arg& m, const nlohmann::json& j, const BuildContext&) const {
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
  std::string show(const Arg& m) const { return showArg(m); }
};

void Button::press() {
  Object* on = target ? target.get() : &object();
  Component* c = on->findComponent(component);
  if (!c) {
    Log::line(object().path() + ".Button: no " + component + " on " + on->name() + " for \"" + operation + "\"");
    return;
  }
  c->call(operation, arg);
}

void Button::Describe(TypeBuilder<Button>& t) {
  t.field("target", &Button::target)
      .field("component", &Button::component)
      .field("operation", &Button::operation)
      .field("arg", &Button::arg);
}

FB_REGISTER_COMPONENT(Button)

}  // namespace fb
