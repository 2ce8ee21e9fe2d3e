#include "effects/drag.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace fb {

uint32_t Drag::Notification::subscribe(Callback callback) {
  entries_.push_back({next_, std::move(callback)});
  return next_++;
}

void Drag::Notification::unsubscribe(uint32_t token) {
  std::erase_if(entries_, [&](const Entry& e) { return e.token == token; });
}

void Drag::Notification::raise() const {
  // A copy, so a subscriber that subscribes or unsubscribes during the call changes the
  // next raise, not this one.
  const std::vector<Entry> now = entries_;
  for (const auto& e : now) {
    if (e.callback) e.callback();
  }
}

Vec3 Drag::pointerWorld() const {
  const Vec2 p = Input::pointerScreen();
  return Camera::screenToWorld({p.x, p.y, screenPoint.z});
}

void Drag::OnPointerDown() {
  offset = object().position() - pointerWorld();
  Input::setCursorVisible(false);
  ActionDownEvent.raise();
}

void Drag::OnPointerDrag() {
  object().setPosition(pointerWorld() + offset);
  ActionMoveEvent.raise();
}

void Drag::OnPointerUp() {
  Input::setCursorVisible(true);
  ActionUpEvent.raise();
}

void Drag::Describe(TypeBuilder<Drag>& t) {
  // Private state, shown to scenarios; a scene has no reason to set it.
  t.field("screenPoint", &Drag::screenPoint).field("offset", &Drag::offset);
}

FB_REGISTER_COMPONENT(Drag)

}  // namespace fb
