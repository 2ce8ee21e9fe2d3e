#pragma once
// The survival rule shared by BgSoundScript and dont.
#include "platform/core/component.hpp"

namespace fb {

/// Keeps the object that carries `self`, with its children, across every later scene
/// load. A child is first detached from its parent (keeping its world pose), so only its
/// own subtree survives, not the whole root tree. When an earlier survivor of the same
/// name carries a component of the same type as `self`, the object destroys itself
/// instead (at the end of this frame), so reopening a scene never adds a second copy.
void keepOnce(Component& self);

}  // namespace fb
