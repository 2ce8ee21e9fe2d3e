#pragma once
// Vocabulary of property tweens: what a tween drives, how it repeats, how a rotation
// chooses its way round, and the read-back record that tests and tools use.
#include <cstdint>
#include <string_view>

#include "platform/core/math.hpp"
#include "platform/tween/ease.hpp"

namespace fb {

/// The property a tween drives. Positions are in world units, angles in degrees about z.
enum class TweenKind : uint8_t {
  Move,           // world position
  LocalMove,      // local position
  LocalMoveX,     // local x alone
  LocalMoveY,     // local y alone
  Rotate,         // world z angle
  LocalRotate,    // local z angle
  Scale,          // local scale
  Jump,           // world position on hops
  LocalJump,      // local position on hops
  ShakePosition,  // local position, back to where it was
  ShakeScale,     // local scale, back to where it was
  Fade,           // sprite alpha
};

/// How a tween with more than one loop repeats.
enum class LoopType : uint8_t {
  Restart,      // every loop runs from the start value to the end value
  Yoyo,         // odd loops run back from the end value to the start value
  Incremental,  // every loop starts where the last one ended and moves by the same amount
};

/// How a rotation reaches its end angle.
enum class RotateMode : uint8_t {
  Shortest,  // the shorter way round (at most 180 degrees); ends exactly on the end angle
  Direct,    // the angle runs as a plain number from the current angle read in [0, 360)
             // to the end angle: 0 to 360 is a full turn, 30 to -270 turns 300 degrees back
  Add,       // the end angle is the current angle plus the given angle (any size, any sign)
};

/// Loop count that never ends.
inline constexpr int kEndless = -1;

std::string_view kindName(TweenKind kind);
/// Whether a tween of this kind writes the object's position (moves, jumps, position shakes).
bool writesPosition(TweenKind kind);
std::string_view loopTypeName(LoopType type);

/// A running tween as the system sees it.
struct TweenInfo {
  TweenKind kind = TweenKind::Move;
  /// End value as requested: the end position or scale; for LocalMoveX/Y the coordinate in
  /// x; for rotations the angle in x (degrees; with RotateMode::Add the angle added per
  /// loop); for Fade the alpha in x; for shakes the strength (x and y).
  Vec3 end{0, 0, 0};
  float duration = 0;  // seconds of one loop
  Ease ease = kDefaultEase;
  int loops = 1;  // kEndless for endless
  LoopType loopType = LoopType::Restart;
  float delay = 0;      // seconds before the tween begins
  std::string_view id;  // valid until the tween ends
  RotateMode rotateMode = RotateMode::Shortest;
  float jumpPower = 0;  // arc height in world units
  int jumps = 0;
  int vibrato = 0;
  float randomness = 0;  // degrees
  bool snapping = false;
  bool paused = false;
  bool begun = false;  // its delay is over and it read its start value
  double elapsed = 0;  // seconds since it began, pauses excluded
  bool hasCompletion = false;
};

}  // namespace fb
