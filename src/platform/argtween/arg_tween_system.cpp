#include "platform/argtween/arg_tween_system.hpp"

namespace fb {

ArgTweenSystem& ArgTweenSystem::get() {
  static ArgTweenSystem s;
  return s;
}

void ArgTweenSystem::run(float) {}

}  // namespace fb
