#pragma once
// Rumble: a short shake of the player's game pad at the moments of play that hit hardest.
// The window's backend installs the pads' motors; without one (headless, a browser whose
// pads cannot shake) a moment is only counted. Callers keep it still while the player
// has switched rumble off (PlayerSettings), whatever the sound does.
#include <cstdint>

#include "platform/services/haptics.hpp"

namespace fb {

// The same moments a phone buzzes at.
using RumbleMoment = Buzz;
constexpr int kRumbleMomentCount = 3;

class RumbleMotor {
 public:
  virtual ~RumbleMotor() = default;
  /// Strength 0..1 of both motors, for that many milliseconds.
  virtual void shake(float strength, uint32_t milliseconds) = 0;
};

class Rumble {
 public:
  /// The motors moments shake from now on (nullptr: none); not owned.
  static void install(RumbleMotor* motor);
  static void at(RumbleMoment moment);
  /// Moments felt since the last reset (scenarios check them).
  static int felt(RumbleMoment moment);
  static void reset();
};

}  // namespace fb
