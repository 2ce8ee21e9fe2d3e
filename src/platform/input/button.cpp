#include "platform/input/button.hpp"

#include "platform/input/binding.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void Button::press() { callBinding(object(), target, component, operation, arg, "Button"); }

void Button::Describe(TypeBuilder<Button>& t) {
  t.field("target", &Button::target)
      .field("component", &Button::component)
      .field("operation", &Button::operation)
      .field("arg", &Button::arg)
      .check(checkBinding);
}

FB_REGISTER_COMPONENT(Button)

}  // namespace fb
