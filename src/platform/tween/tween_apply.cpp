#include "platform/tween/tween_apply.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

Object& asObject(Tracked& t) { return static_cast<Object&>(t); }
SpriteRenderer& asSprite(Tracked& t) { return static_cast<SpriteRenderer&>(t); }

Vec3 scalar(float v) { return {v, 0.0f, 0.0f}; }

Vec3 rounded(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

}  // namespace

Vec3 readProperty(TweenKind kind, Tracked& subject) {
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::Jump: return asObject(subject).position();
    case TweenKind::LocalMove:
    case TweenKind::LocalJump:
    case TweenKind::ShakePosition: return asObject(subject).localPosition();
    case TweenKind::LocalMoveX: return scalar(asObject(subject).localPosition().x);
    case TweenKind::LocalMoveY: return scalar(asObject(subject).localPosition().y);
    case TweenKind::Rotate: return scalar(asObject(subject).rotation());
    case TweenKind::LocalRotate: return scalar(asObject(subject).localRotation());
    case TweenKind::Scale:
    case TweenKind::ShakeScale: return asObject(subject).localScale();
    case TweenKind::Fade: return scalar(asSprite(subject).color.a);
  }
  return {0, 0, 0};
}

void writeProperty(TweenKind kind, Tracked& subject, Vec3 value, bool snapping) {
  if (snapping) value = rounded(value);
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::Jump: asObject(subject).setPosition(value); return;
    case TweenKind::LocalMove:
    case TweenKind::LocalJump:
    case TweenKind::ShakePosition: asObject(subject).setLocalPosition(value); return;
    case TweenKind::LocalMoveX: {
      Object& o = asObject(subject);
      Vec3 p = o.localPosition();
      p.x = value.x;
      o.setLocalPosition(p);
      return;
    }
    case TweenKind::LocalMoveY: {
      Object& o = asObject(subject);
      Vec3 p = o.localPosition();
      p.y = value.x;
      o.setLocalPosition(p);
      return;
    }
    case TweenKind::Rotate: asObject(subject).setRotation(value.x); return;
    case TweenKind::LocalRotate: asObject(subject).setLocalRotation(value.x); return;
    case TweenKind::Scale:
    case TweenKind::ShakeScale: asObject(subject).setLocalScale(value); return;
    case TweenKind::Fade: asSprite(subject).color.a = value.x; return;
  }
}

void resolveEnds(TweenRecord& r, const TweenExtra& x, Vec3 current) {
  r.from = current;
  r.to = x.target;
  if (r.kind != TweenKind::Rotate && r.kind != TweenKind::LocalRotate) return;
  switch (x.rotateMode) {
    case RotateMode::Shortest:
      // Start from the equivalent of the current angle that lies within 180 degrees of the
      // end, so the turn is the short one and the end angle is written exactly.
      r.from.x = x.target.x - shortestDegrees(current.x, x.target.x);
      break;
    case RotateMode::Direct: r.from.x = wrapDegrees(current.x); break;
    case RotateMode::Add: r.to.x = current.x + x.target.x; break;
  }
}

Vec3 valueAt(const TweenRecord& r, const TweenExtra& x, const LoopPhase& phase) {
  Vec3 from = r.from;
  Vec3 to = r.to;
  if (r.loopType == LoopType::Incremental && phase.loop > 0) {
    Vec3 step = (to - from) * static_cast<float>(phase.loop);
    from += step;
    to += step;
  }
  const float e = evaluate(r.ease, phase.progress);
  switch (r.kind) {
    case TweenKind::ShakePosition:
    case TweenKind::ShakeScale: return from + shakeOffset(x.shake, e);
    case TweenKind::Jump:
    case TweenKind::LocalJump: {
      // Each hop is a parabola whose top lies jumpPower above the straight path.
      Vec3 v = from + (to - from) * e;
      float hops = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(x.jumps);
      float s = hops - std::floor(hops);
      v.y += x.jumpPower * 4.0f * s * (1.0f - s);
      return v;
    }
    default: return from + (to - from) * e;
  }
}

}  // namespace fb
