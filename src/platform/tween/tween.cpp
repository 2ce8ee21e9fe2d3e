/*
 * Carries calls on a handle over to the tween's stored data. The slot is looked up through live()
 * at each call, so a handle whose tween has ended changes nothing. Values the frame loop reads go
 * into the record, rarer ones into the extra or the hooks. Setters that decide whether the short
 * per-frame path applies end with chooseStepPath, which reads the fields just written.
 */
#include "platform/tween/tween.hpp"

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/log.hpp"
#include "platform/tween/tween_system.hpp"

namespace fb {

Tween Tween::ease(Ease ease) const {
  if (TweenRecord* r = TweenSystem::get().live(*this)) r->ease = ease;
  return *this;
}

Tween Tween::ease(std::string_view name) const {
  if (auto e = easeFromName(name)) return ease(*e);
  // This is logged for an ended tween too; info() is then empty and the default ease is named.
  Log::error("tween: unknown ease \"" + std::string(name) + "\", keeping " +
             std::string(easeName(info() ? info()->ease : kDefaultEase)));
  return *this;
}

Tween Tween::delay(float seconds) const {
  TweenSystem& s = TweenSystem::get();
  TweenRecord* r = s.live(*this);
  if (r == nullptr || (r->flags & kTweenBegun) != 0) return *this;
  TweenExtra& x = s.extra(*this);
  // Negative and NaN delays both become 0.
  seconds = seconds > 0.0f ? seconds : 0.0f;
  // Time already waited counts towards the new delay.
  r->clock += static_cast<double>(x.delay) - static_cast<double>(seconds);
  // Stored after the shift, which needs the old delay: 0.2 s into a delay of 0.5 the clock is
  // -0.3, and a new delay of 1 makes it -0.8.
  x.delay = seconds;
  return *this;
}

Tween Tween::loops(int count, LoopType type) const {
  TweenSystem& s = TweenSystem::get();
  if (TweenRecord* r = s.live(*this)) {
    TweenExtra& x = s.extra(*this);
    x.loops = count < 0 ? kEndless : (count == 0 ? 1 : count);
    r->loopType = type;
    // Also resets `until`, so no steady frame runs on with bounds worked out for the old loop
    // count.
    chooseStepPath(*r, x);
  }
  return *this;
}

Tween Tween::id(std::string_view id) const {
  TweenSystem& s = TweenSystem::get();
  if (s.live(*this)) s.hooks(*this).id.assign(id);
  return *this;
}

Tween Tween::onComplete(std::function<void()> action) const {
  TweenSystem& s = TweenSystem::get();
  if (s.live(*this)) {
    TweenHooks& c = s.hooks(*this);
    c.action = std::move(action);
    // Drops the owner of an earlier call, so the last call alone decides how the completion runs.
    c.owner = {};
    c.operation.clear();
  }
  return *this;
}

Tween Tween::onComplete(const Component& owner, std::string_view operation, std::function<void()> action) const {
  TweenSystem& s = TweenSystem::get();
  if (s.live(*this)) {
    TweenHooks& c = s.hooks(*this);
    c.action = std::move(action);
    c.owner = owner.handle();
    c.operation.assign(operation);
  }
  return *this;
}

Tween Tween::snapping(bool on) const {
  TweenSystem& s = TweenSystem::get();
  if (TweenRecord* r = s.live(*this)) {
    if (on) {
      r->flags |= kTweenSnapping;
    } else {
      r->flags &= static_cast<uint8_t>(~kTweenSnapping);
    }
    // Steady writes never round, so snapping has to take the tween off that path.
    chooseStepPath(*r, s.extra(*this));
  }
  return *this;
}

bool Tween::isActive() const {
  return TweenSystem::get().live(*this) != nullptr;
}

void Tween::pause() const {
  if (TweenRecord* r = TweenSystem::get().live(*this)) r->flags |= kTweenPaused;
}

void Tween::resume() const {
  if (TweenRecord* r = TweenSystem::get().live(*this)) r->flags &= static_cast<uint8_t>(~kTweenPaused);
}

void Tween::kill() const {
  TweenSystem& s = TweenSystem::get();
  // The index alone could name a newer tween in a reused slot, hence the check first.
  if (s.live(*this)) s.end(index_);
}

std::optional<TweenInfo> Tween::info() const {
  TweenSystem& s = TweenSystem::get();
  if (s.live(*this) == nullptr) return std::nullopt;
  return s.info(index_);
}

}  // namespace fb
