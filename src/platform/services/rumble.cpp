#include "platform/services/rumble.hpp"

namespace fb {
namespace {

struct Shake {
  float strength;
  uint32_t milliseconds;
};

// A landing is a tap, a broken board a thump, the end of a game a long one.
constexpr Shake kShakes[kRumbleMomentCount] = {{0.35f, 60}, {0.7f, 180}, {1.0f, 400}};

struct RumbleState {
  RumbleMotor* motor = nullptr;
  int felt[kRumbleMomentCount] = {};
};

RumbleState& state() {
  static RumbleState s;
  return s;
}

}  // namespace

void Rumble::install(RumbleMotor* motor) {
  state().motor = motor;
}

void Rumble::at(RumbleMoment moment) {
  const int i = static_cast<int>(moment);
  ++state().felt[i];
  if (state().motor) state().motor->shake(kShakes[i].strength, kShakes[i].milliseconds);
}

int Rumble::felt(RumbleMoment moment) {
  return state().felt[static_cast<int>(moment)];
}

void Rumble::reset() {
  for (int& n : state().felt) n = 0;
}

}  // namespace fb
