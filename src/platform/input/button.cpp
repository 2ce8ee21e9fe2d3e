/*
 * Sends a press to the by-name call of BindingFields, with the button's own object as the fallback
 * target.
 */
#include "platform/input/button.hpp"

#include "platform/core/registry.hpp"
#include "platform/input/binding.hpp"

namespace fb {

void Button::press() {
  callBound(object(), "Button");
}

void Button::Describe(TypeBuilder<Button>& t) {
  describeBinding(t);
}

FB_REGISTER_COMPONENT(Button)

}  // namespace fb
