#pragma once
// Reading, computing and writing the property a tween drives (internal to TweenSystem).
// Every value travels as a Vec3; scalar properties (one axis, an angle, an alpha) use x.
#include "platform/core/handle.hpp"
#include "platform/tween/loop_timeline.hpp"
#include "platform/tween/tween_record.hpp"

namespace fb {

/// The current value of the property of kind `kind` on `subject` (an Object, or the
/// SpriteRenderer for Fade).
Vec3 readProperty(TweenKind kind, Tracked& subject);

/// Writes the property; with snapping, positions and scales are rounded to whole units.
void writeProperty(TweenKind kind, Tracked& subject, Vec3 value, bool snapping);

/// Resolves from/to of a tween that begins now, given the property's current value.
/// Shakes are left to the caller (they may share a rest value with an older shake).
void resolveEnds(TweenRecord& r, const TweenExtra& x, Vec3 current);

/// The value of the tween at a loop phase.
Vec3 valueAt(const TweenRecord& r, const TweenExtra& x, const LoopPhase& phase);

}  // namespace fb
