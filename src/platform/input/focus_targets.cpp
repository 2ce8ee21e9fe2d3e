/*
 * Decides which objects the focus may rest on and turns a chosen one into world points for
 * pressing and dropping. An object has to pass the pointer's own hit-test rule first, then have a
 * visible drawing of some area inside the view. The same drawing lookup serves that check and the
 * press point.
 */
#include "platform/input/focus_targets.hpp"

#include "platform/input/button.hpp"
#include "platform/input/pointer_dispatch.hpp"
#include "platform/input/press_feedback.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb::focus_targets {
namespace {

bool pressable(const Object& o) {
  if (!PointerDispatch::hitTestable(o)) return false;
  // A button settles the matter alone: a disabled one stays unfocusable even with the focus key or
  // press feedback.
  if (const auto* button = o.get<Button>()) return button->isActiveAndEnabled();
  if (o.focusable()) return true;
  const auto* feedback = o.get<PressFeedback>();
  return feedback && feedback->isActiveAndEnabled();
}

}  // namespace

const SpriteRenderer* drawing(const Object& o) {
  if (const auto* own = o.get<SpriteRenderer>()) return own;
  for (const auto& child : o.children()) {
    if (const auto* sprite = child->get<SpriteRenderer>(); sprite && child->activeSelf()) return sprite;
  }
  return nullptr;
}

bool focusable(const Object& o) {
  if (!pressable(o)) return false;
  const SpriteRenderer* sprite = drawing(o);
  if (!sprite || !sprite->isActiveAndEnabled() || sprite->alpha() <= 0) return false;
  const Bounds b = sprite->bounds();
  return b.max.x > b.min.x && b.max.y > b.min.y && Camera::holdsInView(b, kViewSlack);
}

Vec3 pressPoint(const Object& o) {
  if (const auto* collider = o.get<Collider2D>(); collider && collider->enabled()) return collider->worldCenter();
  // Without an enabled collider this needs drawing(o) to be non-null, as it is for whatever
  // focusable() accepts.
  const Bounds b = drawing(o)->bounds();
  return {(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, 0};
}

Vec3 dropPoint(const Object& o) {
  const auto* sprite = o.get<SpriteRenderer>();
  if (!sprite) return o.position();
  const Bounds b = sprite->bounds();
  return {(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, 0};
}

}  // namespace fb::focus_targets
