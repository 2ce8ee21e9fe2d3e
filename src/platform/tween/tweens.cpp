/*
 * Starts tweens by asking the one TweenSystem to create them, and forwards pause, resume and kill
 * to it. The target vector's meaning depends on the kind: a position, a scale, a strength, or a
 * single number in x. Rotations, jumps and shakes take a second step after creation, because their
 * extra settings are found through the new handle. Nothing is stored here; the caller gets the
 * handle to configure further.
 */
#include "platform/tween/tweens.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/services/player_settings.hpp"
#include "platform/tween/tween_system.hpp"

namespace fb::tweens {
namespace {

// The object goes in twice, as the tween's object and as the thing driven; fade calls create
// itself because it drives a sprite.
Tween make(TweenKind kind, Object& object, Vec3 target, float seconds) {
  return TweenSystem::get().create(kind, object, object, target, seconds);
}

// An alpha of 0.5 travels as {0.5, 0, 0}; y and z carry nothing for these kinds.
Vec3 scalar(float v) {
  return {v, 0.0f, 0.0f};
}

// Jump, shake and rotation settings live beside the record rather than on the handle,
// so the handle API stays free of kind-specific knobs.
void setRotateMode(Tween t, RotateMode mode) {
  // The lookup can give null; the mode is then dropped and the handle is still returned.
  if (TweenExtra* x = TweenSystem::get().settings(t)) x->rotateMode = mode;
}

void setJump(Tween t, float power, int jumps) {
  if (TweenExtra* x = TweenSystem::get().settings(t)) {
    x->jumpPower = power;
    // At least one hop: a count of 0 or -2 becomes 1.
    x->jumps = std::max(jumps, 1);
  }
}

// Expects strength already calmed. Without a record, or without its shake part, it writes nothing;
// negative vibrato and seconds are stored as 0.
void setShake(Tween t, float seconds, Vec3 strength, int vibrato, float randomness) {
  TweenExtra* x = TweenSystem::get().settings(t);
  if (x == nullptr || x->shake == nullptr) return;
  ShakeParams& p = x->shake->params;
  p.strength = strength;
  p.vibrato = std::max(vibrato, 0);
  p.randomness = randomness;
  p.duration = std::max(seconds, 0.0f);
}

// With reduced motion on, a shake keeps its timing but moves this share of its strength:
// the moment is still marked, without the jolt.
constexpr float kCalmShake = 0.15f;

Vec3 calmed(Vec3 strength) {
  if (!PlayerSettings::on(Choice::ReducedMotion)) return strength;
  return {strength.x * kCalmShake, strength.y * kCalmShake, strength.z * kCalmShake};
}

}  // namespace

Tween move(Object& object, Vec3 worldEnd, float seconds) {
  return make(TweenKind::Move, object, worldEnd, seconds);
}

Tween localMove(Object& object, Vec3 end, float seconds) {
  return make(TweenKind::LocalMove, object, end, seconds);
}

Tween localMoveX(Object& object, float x, float seconds) {
  return make(TweenKind::LocalMoveX, object, scalar(x), seconds);
}

Tween localMoveY(Object& object, float y, float seconds) {
  return make(TweenKind::LocalMoveY, object, scalar(y), seconds);
}

Tween rotate(Object& object, float degrees, float seconds, RotateMode mode) {
  Tween t = make(TweenKind::Rotate, object, scalar(degrees), seconds);
  setRotateMode(t, mode);
  return t;
}

Tween localRotate(Object& object, float degrees, float seconds, RotateMode mode) {
  Tween t = make(TweenKind::LocalRotate, object, scalar(degrees), seconds);
  setRotateMode(t, mode);
  return t;
}

Tween scale(Object& object, Vec3 end, float seconds) {
  return make(TweenKind::Scale, object, end, seconds);
}

Tween jump(Object& object, Vec3 worldEnd, float power, int jumps, float seconds, bool snapping) {
  Tween t = make(TweenKind::Jump, object, worldEnd, seconds).snapping(snapping);
  setJump(t, power, jumps);
  return t;
}

Tween localJump(Object& object, Vec3 end, float power, int jumps, float seconds, bool snapping) {
  Tween t = make(TweenKind::LocalJump, object, end, seconds).snapping(snapping);
  setJump(t, power, jumps);
  return t;
}

Tween shakePosition(Object& object, float seconds, float strength, int vibrato, float randomness, bool snapping) {
  // Calming is left to the Vec3 overload; doing it here too would scale by 0.15 twice, leaving
  // 0.0225 of the strength.
  return shakePosition(object, seconds, Vec3{strength, strength, 0.0f}, vibrato, randomness, snapping);
}

Tween shakePosition(Object& object, float seconds, Vec3 strength, int vibrato, float randomness, bool snapping) {
  // Calmed before create, so the tween's target and its shake settings hold the same strength.
  strength = calmed(strength);
  Tween t = make(TweenKind::ShakePosition, object, strength, seconds).snapping(snapping);
  setShake(t, seconds, strength, vibrato, randomness);
  return t;
}

Tween shakeScale(Object& object, float seconds, float strength, int vibrato, float randomness) {
  return shakeScale(object, seconds, Vec3{strength, strength, 0.0f}, vibrato, randomness);
}

Tween shakeScale(Object& object, float seconds, Vec3 strength, int vibrato, float randomness) {
  strength = calmed(strength);
  Tween t = make(TweenKind::ShakeScale, object, strength, seconds);
  setShake(t, seconds, strength, vibrato, randomness);
  return t;
}

Tween fade(SpriteRenderer& sprite, float alpha, float seconds) {
  return TweenSystem::get().create(TweenKind::Fade, sprite.object(), sprite, scalar(alpha), seconds);
}

Tween fade(Object& object, float alpha, float seconds) {
  // The sprite is looked up first, so a throw leaves no tween created.
  return fade(object.require<SpriteRenderer>(), alpha, seconds);
}

// These forwarders return the system's count unchanged.
int pause(std::string_view id) {
  return TweenSystem::get().pause(id);
}
int resume(std::string_view id) {
  return TweenSystem::get().resume(id);
}
int kill(std::string_view id) {
  return TweenSystem::get().kill(id);
}
int pause(const Object& object) {
  return TweenSystem::get().pause(object);
}
int resume(const Object& object) {
  return TweenSystem::get().resume(object);
}
int kill(const Object& object) {
  return TweenSystem::get().kill(object);
}
int killMoves(const Object& object) {
  return TweenSystem::get().killMoves(object);
}

}  // namespace fb::tweens
