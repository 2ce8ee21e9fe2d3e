/*
 * Passes its object to callBound on Start and leaves describing its fields to the shared
 * describeBinding.
 */
#include "platform/input/start_binding.hpp"

#include "platform/core/registry.hpp"
#include "platform/input/binding.hpp"

namespace fb {

void StartBinding::Start() {
  callBound(object(), "StartBinding");
}

void StartBinding::Describe(TypeBuilder<StartBinding>& t) {
  describeBinding(t);
}

FB_REGISTER_COMPONENT(StartBinding)

}  // namespace fb
