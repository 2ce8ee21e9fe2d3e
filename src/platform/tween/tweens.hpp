#pragma once
// The property tweens game code starts. Each call creates one tween on an object and
// returns its handle for configuration (ease, delay, loops, id, completion); see tween.hpp
// for the timing contract and tween_system.hpp for what happens when tweens overlap.
//
//   tweens::localMove(menu.child(1), {-0.34f, -0.93f, 0}, 0.5f);            // default OutQuad
//   tweens::localMoveX(bowl1, -1.7f, 1).onComplete(*this, "AddIndication", [this] { AddIndication(); });
//   tweens::rotate(fragment, 180, 1, RotateMode::Add).loops(2, LoopType::Incremental).ease(Ease::InBounce);
//
// Every tween starts from the property's value when it begins (after its delay), so tweens
// started one after another chain. Positions are in world units, angles in degrees about z,
// durations in seconds.
#include <string_view>

#include "platform/core/math.hpp"
#include "platform/tween/tween.hpp"

namespace fb {

class Object;
class SpriteRenderer;

namespace tweens {

/// World position to `worldEnd`.
Tween move(Object& object, Vec3 worldEnd, float seconds);
/// Local position to `end`.
Tween localMove(Object& object, Vec3 end, float seconds);
/// Local x alone to `x`; y and z are left as they are in every frame.
Tween localMoveX(Object& object, float x, float seconds);
/// Local y alone to `y`.
Tween localMoveY(Object& object, float y, float seconds);
/// World z angle to `degrees` (or by `degrees` with RotateMode::Add). About z, turning in
/// world axes and in the object's own axes is the same turn.
Tween rotate(Object& object, float degrees, float seconds, RotateMode mode = RotateMode::Shortest);
/// Local z angle, as rotate.
Tween localRotate(Object& object, float degrees, float seconds, RotateMode mode = RotateMode::Shortest);
/// Local scale to `end`.
Tween scale(Object& object, Vec3 end, float seconds);
/// World position to `worldEnd` on `jumps` hops; each hop's top is `power` world units
/// above the straight path. The object lands exactly on the end.
Tween jump(Object& object, Vec3 worldEnd, float power, int jumps, float seconds, bool snapping = false);
/// Local position, as jump.
Tween localJump(Object& object, Vec3 end, float power, int jumps, float seconds, bool snapping = false);
/// Shakes the local position in x and y by up to `strength` world units and returns to it
/// (see shake_path.hpp); vibrato in points per second, randomness in degrees. With the
/// player's reduced motion on (PlayerSettings), both shakes move a small share of strength.
Tween shakePosition(Object& object, float seconds, float strength, int vibrato = 10, float randomness = 90,
                    bool snapping = false);
Tween shakePosition(Object& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool snapping = false);
/// Shakes the local scale in x and y by up to `strength` and returns to it.
Tween shakeScale(Object& object, float seconds, float strength, int vibrato = 10, float randomness = 90);
Tween shakeScale(Object& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);
/// Sprite alpha to `alpha` (0 transparent, 1 opaque).
Tween fade(SpriteRenderer& sprite, float alpha, float seconds);
/// The object's sprite alpha; throws Missing when the object has no SpriteRenderer.
Tween fade(Object& object, float alpha, float seconds);

/// Pauses every tween with this id, wherever it stands (delay, running); returns the count.
int pause(std::string_view id);
/// Resumes them; each continues from where it was paused.
int resume(std::string_view id);
/// Ends them without their completions.
int kill(std::string_view id);
/// The same for every tween of one object (not of its children).
int pause(const Object& object);
int resume(const Object& object);
int kill(const Object& object);
/// Ends the tweens that write the object's position (moves, jumps, position shakes),
/// without their completions; its other tweens go on.
int killMoves(const Object& object);

}  // namespace tweens
}  // namespace fb
