/*
 * Hands itself to keepOnce when the component starts.
 */
#include "flow/dont.hpp"

#include "flow/keep_once.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void dont::Start() {
  keepOnce(*this);
}

FB_REGISTER_COMPONENT(dont)

}  // namespace fb
