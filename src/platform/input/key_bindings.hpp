#pragma once
// The keyboard keys the player can choose for three actions: press the focused control,
// pause, and back. Keys are named by their USB keyboard usage number (4 "A" ... 29 "Z",
// 40 Return, 41 Escape, 44 Space: the numbers SDL's scancodes use), so the window and the
// scenario driver share one table. The store keeps a choice under "key_press",
// "key_pause" and "key_back"; without one an action keeps its default key (Return, with
// Space and the keypad's Enter beside it; P; Escape). A chosen key replaces the default;
// the phone's back button stays the back key whatever is chosen. Choosing a key another
// action holds gives that action the chosen one's old key, so no key does two things.
// The arrows and Tab move the focus and cannot be chosen.
#include <cstdint>
#include <optional>
#include <string>

namespace fb {

enum class KeyAction : uint8_t { Press, Pause, Back };
constexpr int kKeyActionCount = 3;

class KeyBindings {
 public:
  static constexpr int kReturn = 40, kEscape = 41, kSpace = 44, kP = 19, kKeypadEnter = 88;

  static const char* storeKey(KeyAction action);
  /// The key that does the action now.
  static int key(KeyAction action);
  /// The action a key does, if any (the second keys of press while it has its default).
  static std::optional<KeyAction> actionOf(int key);
  /// Whether a key can be chosen (a key of the table, not one that moves the focus).
  static bool choosable(int key);
  /// Gives the action that key (see the swap above); false for a key that is not choosable.
  static bool bind(KeyAction action, int key);
  /// A key's name as the keyboard shows it ("Enter", "Space", "P"); "?" for one the table lacks.
  static std::string name(int key);

  /// The next key that goes down binds action, instead of doing what it does.
  static void listen(KeyAction action);
  static std::optional<KeyAction> listening();
  static void stopListening();
  /// The backends' call for every key that goes down: true when it was taken for a binding
  /// (then it does nothing else). A key that cannot be chosen ends the listening unbound.
  static bool capture(int key);
};

}  // namespace fb
