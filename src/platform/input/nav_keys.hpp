#pragma once
// The keys and pad buttons that play the game without a pointer, as held in this frame.
// Backends (the window's keyboard and game pads, the scenario driver) write them before
// the frame runs; FocusNavigation reads them in the input phase. The back key stays in
// Input (Escape, the pad's B, a phone's back button all hold it).
#include <cstdint>

namespace fb {

enum class NavKey : uint8_t { Up, Down, Left, Right, Next, Previous, Press, Pause };
constexpr int kNavKeyCount = 8;

class NavKeys {
 public:
  // Backend side.
  static void set(NavKey key, bool held);
  /// A key that went down and up between two frames still counts as pressed in the next
  /// one: the backend calls tap for it instead of set.
  static void tap(NavKey key);
  /// A held key repeating (the system's key repeat, a stick held over): it goes down again
  /// in the next frame.
  static void repeat(NavKey key);
  /// Called by the engine at the end of the input phase.
  static void endFrame();
  static void reset();

  // Game side.
  static bool held(NavKey key);
  static bool wentDown(NavKey key);
  static bool wentUp(NavKey key);
  /// Whether any of them went down in this frame.
  static bool anyWentDown();
};

}  // namespace fb
