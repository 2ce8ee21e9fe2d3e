#pragma once
// The player's own choices of the settings panel, kept in the store so they last across
// runs. Each default keeps the game as it plays without a choice: vibration and pad rumble
// on, motion as the system asks (a browser's prefers-reduced-motion; elsewhere full),
// sipping by holding the straw, labels at their own size. A choice is read from the store
// every time it is asked for, so one made in one scene holds in every later one.
//
// Store keys: "vibration_off", "rumble_off" (1: off), "reduced_motion" (absent: the
// system's wish; 1 on, 0 off), "sip_tap" (1: a tap starts a sip, the next one stops it),
// "larger_text" (1: labels drawn larger, up to their boxes).
#include <cstdint>
#include <functional>
#include <string_view>

namespace fb {

enum class Choice : uint8_t { Vibration, Rumble, ReducedMotion, SipByTap, LargerText };
constexpr int kChoiceCount = 5;

class PlayerSettings {
 public:
  /// How much larger labels are drawn with LargerText on, before their box limits them.
  static constexpr float kLargerText = 1.2f;

  using Listener = std::function<void(Choice)>;

  static std::string_view storeKey(Choice choice);
  static bool on(Choice choice);
  /// Writes the choice to the store, durably, then tells every listener.
  static void set(Choice choice, bool on);
  /// The system's wish for calm motion: what ReducedMotion is while the player has made no
  /// choice of their own (the browser's page sets it when the game starts).
  static void setSystemReducedMotion(bool calm);
  /// The factor on every label's size: kLargerText with LargerText on, else 1.
  static float textBoost();

  /// Calls listener after every set() until forget(token); returns the token.
  static int listen(Listener listener);
  static void forget(int token);
};

}  // namespace fb
