/*
 * Handles the value side of a tween, from the first read to the per-frame write. When a tween
 * begins, readProperty supplies the current value, resolveEnds turns it into a start and a change,
 * and chooseFloats decides whether steady frames may store straight into memory. Kinds that
 * cannot, apart from world moves and turns, come to writeSteadyPath each frame. The kind alone
 * says what the subject is, and the casts are unchecked, so Fade must come with a sprite and the
 * other kinds with an object.
 */
#include "platform/tween/tween_apply.hpp"

#include <cstdint>

#include "platform/core/object.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

Object& asObject(Tracked& t) {
  return static_cast<Object&>(t);
}
SpriteRenderer& asSprite(Tracked& t) {
  return static_cast<SpriteRenderer&>(t);
}

Vec3 scalar(float v) {
  return {v, 0.0f, 0.0f};
}

// The start and end angle (in x) of a turn from `current` towards `to` as `mode` reads it.
void resolveTurn(Vec3& from, Vec3& to, RotateMode mode, Vec3 current) {
  switch (mode) {
    // From 350 to 10 the difference is 20, so the turn runs from -10 to 10 instead of 340 degrees
    // backwards.
    case RotateMode::Shortest:
      // Start from the equivalent of the current angle that lies within 180 degrees of the
      // end, so the turn is the short one.
      from.x = to.x - shortestDegrees(current.x, to.x);
      break;
    // Only the start is wrapped: a turn from 90 to 720 covers 630 degrees.
    case RotateMode::Direct:
      from.x = wrapDegrees(current.x);
      break;
    // The start stays at `current`, and the end is not wrapped: 350 plus 90 ends at 440.
    case RotateMode::Add:
      to.x = current.x + to.x;
      break;
  }
}

}  // namespace

Vec3 readProperty(TweenKind kind, Tracked& subject) {
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::Jump:
      return asObject(subject).position();
    case TweenKind::LocalMove:
    case TweenKind::LocalJump:
    case TweenKind::ShakePosition:
      return asObject(subject).localPosition();
    case TweenKind::LocalMoveX:
      return scalar(asObject(subject).localPosition().x);
    case TweenKind::LocalMoveY:
      return scalar(asObject(subject).localPosition().y);
    case TweenKind::Rotate:
      return scalar(asObject(subject).rotation());
    case TweenKind::LocalRotate:
      return scalar(asObject(subject).localRotation());
    case TweenKind::Scale:
    case TweenKind::ShakeScale:
      return asObject(subject).localScale();
    case TweenKind::Fade:
      return scalar(asSprite(subject).color.a);
  }
  return {0, 0, 0};
}

void resolveEnds(TweenRecord& r, const TweenExtra& x, Vec3 current) {
  r.from = current;
  // Works on a copy, because the extra keeps the end as requested while Add changes it here.
  Vec3 to = x.target;
  if (r.kind == TweenKind::Rotate || r.kind == TweenKind::LocalRotate) resolveTurn(r.from, to, x.rotateMode, current);
  r.change = to - r.from;
}

void chooseFloats(TweenRecord& r, Tracked& subject) {
  float* first = nullptr;
  bool three = false;
  // World moves and turns depend on the parent, and jumps and shakes are not straight lines, so
  // they keep offset 0 and are written by kind.
  switch (r.kind) {
    case TweenKind::LocalMove:
      first = asObject(subject).localFloats();
      three = true;
      break;
    case TweenKind::LocalMoveX:
      first = asObject(subject).localFloats();
      break;
    case TweenKind::LocalMoveY:
      first = asObject(subject).localFloats() + 1;
      break;
    case TweenKind::LocalRotate:
      // The local floats are one run: position at 0 to 2, rotation at 3, scale from 4. These
      // additions rely on that order.
      first = asObject(subject).localFloats() + 3;
      break;
    case TweenKind::Scale:
      first = asObject(subject).localFloats() + 4;
      three = true;
      break;
    case TweenKind::Fade:
      first = &asSprite(subject).color.a;
      break;
    default:
      break;
  }
  // Measured from the Tracked part, the same address writeSteady adds it to.
  const ptrdiff_t offset = first ? reinterpret_cast<char*>(first) - reinterpret_cast<char*>(&subject) : 0;
  // Parts lie within the first bytes of their object; one further away is written by kind.
  r.floatOffset = offset > 0 && offset <= INT16_MAX ? static_cast<int16_t>(offset) : 0;
  // A stride of 1 on a single float would overwrite the two floats after it.
  r.floatStride = three ? 1 : 0;
}

void writeSteadyPath(const TweenRecord& r, const TweenExtra& x, Tracked& subject, float e) {
  switch (r.kind) {
    case TweenKind::Jump:
      asObject(subject).setPosition(hopValue(x, r.from, r.change, e));
      return;
    case TweenKind::LocalJump:
      asObject(subject).setLocalPosition(hopValue(x, r.from, r.change, e));
      return;
    case TweenKind::ShakePosition:
      // Added to the stored start, not to the current position, so offsets do not pile up over
      // frames. Although x is const, the points behind its shake pointer are not, so this call can
      // fill them in as it goes.
      asObject(subject).setLocalPosition(r.from + shakeOffset(x.shake->params, x.shake->points, e));
      return;
    case TweenKind::ShakeScale:
      asObject(subject).setLocalScale(r.from + shakeOffset(x.shake->params, x.shake->points, e));
      return;
    default:
      // Straight kinds without a usable offset end up here. A default phase is enough because only
      // incremental loops read it, and steady tweens have neither those nor snapping.
      writeProperty(r.kind, subject, valueAt(r, x, LoopPhase{}, e), false);
      return;
  }
}

}  // namespace fb
