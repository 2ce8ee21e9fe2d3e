/*
 * Forwards to the single tween system, with the three starters differing only in the kind they
 * pass. No state is kept here, so pause, resume and stop act on the same records the starters
 * fill, and return the number of tweens affected.
 */
#include "platform/argtween/argtweens.hpp"

#include "platform/argtween/arg_tween_system.hpp"

namespace fb::argtweens {

ArgTween rotateTo(Object& object, const ArgTable& args) {
  return ArgTweenSystem::get().start(ArgTweenKind::RotateTo, object, args);
}

ArgTween moveTo(Object& object, const ArgTable& args) {
  return ArgTweenSystem::get().start(ArgTweenKind::MoveTo, object, args);
}

ArgTween scaleTo(Object& object, const ArgTable& args) {
  return ArgTweenSystem::get().start(ArgTweenKind::ScaleTo, object, args);
}

int pause(const Object& object) {
  return ArgTweenSystem::get().pause(object);
}
int resume(const Object& object) {
  return ArgTweenSystem::get().resume(object);
}
int stop(const Object& object) {
  return ArgTweenSystem::get().stop(object);
}
int stop(const Object& object, ArgTweenKind kind) {
  return ArgTweenSystem::get().stop(object, kind);
}

}  // namespace fb::argtweens
