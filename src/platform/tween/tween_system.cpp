#include "platform/tween/tween_system.hpp"

namespace fb {

TweenSystem& TweenSystem::get() {
  static TweenSystem s;
  return s;
}

void TweenSystem::run(float) {}

}  // namespace fb
