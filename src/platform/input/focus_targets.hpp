#pragma once
// What the keyboard and pad focus can rest on, and where it presses: the objects a pointer
// could press that are drawn wholly inside the 9:16 view (interactable buttons with a
// sprite, objects with press feedback or the "focus" key).
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace fb {

class SpriteRenderer;

namespace focus_targets {

/// A control counts as in view with this much of it past the view's edge (world units): a
/// full-width card that swings a few degrees, a shadow drawn into the margin.
constexpr float kViewSlack = 0.3f;

/// Calls fn on o and its whole subtree, depth first in hierarchy order.
template <class Fn>
void walkTree(Object& o, Fn& fn) {
  fn(o);
  for (const auto& child : o.children()) walkTree(*child, fn);
}

/// What shows the control: its own sprite, else its first active child's (a button whose
/// icon is a child of its collider), else nullptr.
const SpriteRenderer* drawing(const Object& o);
/// Whether the focus may rest on o now.
bool focusable(const Object& o);
/// Where a finger would press the control: its collider's centre, else its drawing's.
Vec3 pressPoint(const Object& o);
/// Where a carried object is let go over another: the centre of its sprite (its position
/// without one).
Vec3 dropPoint(const Object& o);

}  // namespace focus_targets
}  // namespace fb
