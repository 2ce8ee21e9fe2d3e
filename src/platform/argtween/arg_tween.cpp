/*
 * Resolves a handle through the tween system on every call, by index and generation, so an empty
 * or stale handle finds no record and the call does nothing.
 */
#include "platform/argtween/arg_tween.hpp"

#include "platform/argtween/arg_tween_system.hpp"

namespace fb {

bool ArgTween::isActive() const {
  return ArgTweenSystem::get().live(*this) != nullptr;
}

void ArgTween::pause() const {
  if (ArgTweenRecord* r = ArgTweenSystem::get().live(*this)) r->flags |= kArgPaused;
}

void ArgTween::resume() const {
  if (ArgTweenRecord* r = ArgTweenSystem::get().live(*this)) r->flags &= static_cast<uint8_t>(~kArgPaused);
}

void ArgTween::stop() const {
  ArgTweenSystem& s = ArgTweenSystem::get();
  if (ArgTweenRecord* r = s.live(*this)) s.end(*r);
}

std::optional<ArgTweenInfo> ArgTween::info() const {
  ArgTweenSystem& s = ArgTweenSystem::get();
  // Must come first, since the system's info indexes its records without checking.
  if (s.live(*this) == nullptr) return std::nullopt;
  return s.info(index_);
}

}  // namespace fb
