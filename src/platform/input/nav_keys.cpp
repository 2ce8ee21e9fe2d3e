/*
 * Keeps each key's state for this frame and the last, and finds presses and releases where the two
 * differ. set, tap and repeat write before the readers run; endFrame then shifts the current state
 * into the previous one.
 */
#include "platform/input/nav_keys.hpp"

namespace fb {
namespace {

struct KeyState {
  bool held[kNavKeyCount] = {};
  bool wasHeld[kNavKeyCount] = {};
  bool tapped[kNavKeyCount] = {};  // down and up before the frame saw it: up after this frame
};

KeyState& state() {
  static KeyState s;
  return s;
}

int index(NavKey key) {
  return static_cast<int>(key);
}

}  // namespace

void NavKeys::set(NavKey key, bool held) {
  state().held[index(key)] = held;
}

void NavKeys::tap(NavKey key) {
  state().held[index(key)] = true;
  state().tapped[index(key)] = true;
}

void NavKeys::repeat(NavKey key) {
  state().held[index(key)] = true;
  // Faking an up state last frame makes wentDown true again, with no wentUp in between.
  state().wasHeld[index(key)] = false;
}

void NavKeys::endFrame() {
  KeyState& s = state();
  for (int i = 0; i < kNavKeyCount; ++i) {
    s.wasHeld[i] = s.held[i];
    // wasHeld was copied first, so a tap gives wentDown in this frame and wentUp in the next.
    if (s.tapped[i]) s.held[i] = s.tapped[i] = false;
  }
}

void NavKeys::reset() {
  state() = KeyState{};
}

bool NavKeys::held(NavKey key) {
  return state().held[index(key)];
}
bool NavKeys::wentDown(NavKey key) {
  return state().held[index(key)] && !state().wasHeld[index(key)];
}
bool NavKeys::wentUp(NavKey key) {
  return !state().held[index(key)] && state().wasHeld[index(key)];
}
bool NavKeys::anyWentDown() {
  for (int i = 0; i < kNavKeyCount; ++i) {
    if (wentDown(static_cast<NavKey>(i))) return true;
  }
  return false;
}

}  // namespace fb
