#include "platform/input/start_binding.hpp"

#include "platform/input/binding.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void StartBinding::Start() { callBinding(object(), target, component, operation, arg, "StartBinding"); }

void StartBinding::Describe(TypeBuilder<StartBinding>& t) {
  t.field("target", &StartBinding::target)
      .field("component", &StartBinding::component)
      .field("operation", &StartBinding::operation)
      .field("arg", &StartBinding::arg)
      .check(checkBinding);
}

FB_REGISTER_COMPONENT(StartBinding)

}  // namespace fb
