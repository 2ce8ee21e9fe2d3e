#pragma once
// Reading, computing and writing the property a tween drives (internal to TweenSystem).
// Every value travels as a Vec3; scalar properties (one axis, an angle, an alpha) use x.
#include <algorithm>
#include <cmath>

#include "platform/core/handle.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/loop_timeline.hpp"
#include "platform/tween/shake_pool.hpp"
#include "platform/tween/turn_memo.hpp"
#include "platform/tween/tween_record.hpp"

namespace fb {

/// The current value of the property of kind `kind` on `subject` (an Object, or the
/// SpriteRenderer for Fade).
Vec3 readProperty(TweenKind kind, Tracked& subject);

/// Resolves from/to of a tween that begins now, given the property's current value.
/// Shakes are left to the caller (they may share a rest value with an older shake).
void resolveEnds(TweenRecord& r, const TweenExtra& x, Vec3 current);

// Hot path, inline: both run once per tween per frame.

/// Writes the property; with snapping, positions and scales are rounded to whole units.
inline void writeProperty(TweenKind kind, Tracked& subject, Vec3 value, bool snapping) {
  if (snapping) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::Jump:
      static_cast<Object&>(subject).setPosition(value);
      return;
    case TweenKind::LocalMove:
    case TweenKind::LocalJump:
    case TweenKind::ShakePosition:
      static_cast<Object&>(subject).setLocalPosition(value);
      return;
    case TweenKind::LocalMoveX: {
      Object& o = static_cast<Object&>(subject);
      Vec3 p = o.localPosition();
      p.x = value.x;
      o.setLocalPosition(p);
      return;
    }
    case TweenKind::LocalMoveY: {
      Object& o = static_cast<Object&>(subject);
      Vec3 p = o.localPosition();
      p.y = value.x;
      o.setLocalPosition(p);
      return;
    }
    case TweenKind::Rotate:
      static_cast<Object&>(subject).setRotation(value.x);
      return;
    case TweenKind::LocalRotate:
      static_cast<Object&>(subject).setLocalRotation(value.x);
      return;
    case TweenKind::Scale:
    case TweenKind::ShakeScale:
      static_cast<Object&>(subject).setLocalScale(value);
      return;
    case TweenKind::Fade:
      static_cast<SpriteRenderer&>(subject).color.a = value.x;
      return;
  }
}

/// A jump at eased progress e from `from` by `change`: each hop is a parabola whose top lies
/// jumpPower above the straight path.
inline Vec3 hopValue(const TweenExtra& x, Vec3 from, Vec3 change, float e) {
  Vec3 v = from + change * e;
  float hops = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(x.jumps);
  float s = hops - static_cast<float>(static_cast<int>(hops));  // hops >= 0
  v.y += x.jumpPower * 4.0f * s * (1.0f - s);
  return v;
}

/// The value of the tween at a loop phase.
/// e is the eased progress of the phase.
inline Vec3 valueAt(const TweenRecord& r, const TweenExtra& x, const LoopPhase& phase, float e) {
  Vec3 from = r.from;
  if (r.loopType == LoopType::Incremental && phase.loop > 0) from += r.change * static_cast<float>(phase.loop);
  switch (r.kind) {
    case TweenKind::ShakePosition:
    case TweenKind::ShakeScale:
      return from + shakeOffset(x.shake->params, x.shake->points, e);
    case TweenKind::Jump:
    case TweenKind::LocalJump:
      return hopValue(x, from, r.change, e);
    default:
      return from + r.change * e;
  }
}

/// Sets floatOffset and floatStride of a tween that begins on `subject`: straight tweens of
/// local parts and alphas write their floats without a dispatch on the kind.
void chooseFloats(TweenRecord& r, Tracked& subject);

/// Jumps and shakes on the steady path: their paths are longer than the dispatch, so they
/// stay out of line and keep writeSteady small.
[[gnu::noinline]] void writeSteadyPath(const TweenRecord& r, const TweenExtra& x, Tracked& subject, float e);

/// valueAt and writeProperty in one for a steady tween (no snapping, no incremental
/// loops) at eased progress e: stores at the offset chosen when it began, or one dispatch
/// on the kind. Writes the same values as the two do.
/// World-space moves take the parent's turn from `turns`.
[[gnu::always_inline]] inline void writeSteady(const TweenRecord& r, const TweenExtra& x, Tracked& subject, float e,
                                               TurnMemo& turns) {
  if (r.floatOffset != 0) {
    // The same stores for every such kind, so the kinds' mix costs no mispredicted jumps.
    // One float: all three land on it, x last.
    const Vec3 v = r.from + r.change * e;
    float* first = reinterpret_cast<float*>(reinterpret_cast<char*>(&subject) + r.floatOffset);
    const ptrdiff_t step = r.floatStride;
    first[2 * step] = v.z;
    first[step] = v.y;
    first[0] = v.x;
    return;
  }
  switch (r.kind) {
    case TweenKind::Move:
      turns.setPosition(static_cast<Object&>(subject), r.from + r.change * e);
      return;
    case TweenKind::Rotate:
      static_cast<Object&>(subject).setRotation(r.from.x + r.change.x * e);
      return;
    default:
      writeSteadyPath(r, x, subject, e);
      return;
  }
}

}  // namespace fb
