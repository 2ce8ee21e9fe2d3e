#pragma once
// A pad's stick as arrow keys: one axis, read each frame, gives a step when it leaves the
// dead zone and, held over, more steps at a key's repeat rate.
namespace fb {

class StickRepeat {
 public:
  /// Of the axis' full travel (-1..1): below this the stick is at rest (pads rest a little
  /// off centre and wobble there).
  static constexpr float kDeadZone = 0.5f;
  /// Seconds held before the first repeat, then between repeats.
  static constexpr float kFirstRepeat = 0.4f;
  static constexpr float kRepeat = 0.15f;

  /// The axis' value this frame and the frame's seconds; -1 or +1 for a step that way, 0
  /// for none.
  int update(float axis, float deltaSeconds);

 private:
  int side_ = 0;         // -1, 0, +1: where the stick is held
  float untilStep_ = 0;  // seconds to the next repeat
};

}  // namespace fb
