/*
 * Maps keyboard usage numbers to the three actions, with the store as the place a choice is kept.
 * Each lookup reads the store afresh and falls back to a default, so a new binding counts from the
 * next call. The naming function also decides what may be chosen: binding and lookup both refuse a
 * number without a name. A pending listen request lives in one static slot, which the next
 * captured key empties.
 */
#include "platform/input/key_bindings.hpp"

#include <array>

#include "platform/core/log.hpp"
#include "platform/services/store.hpp"

namespace fb {
namespace {

// Both arrays are indexed by KeyAction, so their order must follow the enum's.
constexpr std::array<const char*, kKeyActionCount> kStoreKeys = {"key_press", "key_pause", "key_back"};
constexpr std::array<int, kKeyActionCount> kDefaults = {KeyBindings::kReturn, KeyBindings::kP, KeyBindings::kEscape};

struct Named {
  int key;
  const char* name;
};
// Keys past the letters and digits that a player may pick; the arrows (79 to 82) and Tab
// (43) move the focus and are left out on purpose.
constexpr Named kNamed[] = {
    {40, "Enter"},
    {41, "Escape"},
    {42, "Backspace"},
    {44, "Spacebar"},
    {45, "-"},
    {46, "="},
    {47, "["},
    {48, "]"},
    {49, "\\"},
    {51, ";"},
    {52, "'"},
    {53, "`"},
    {54, ","},
    {55, "."},
    {56, "/"},
    {73, "Insert"},
    {74, "Home"},
    {75, "Page Up"},
    {76, "Delete"},
    {77, "End"},
    {78, "Page Down"},
    {88, "Keypad Enter"},
    {224, "Left Ctrl"},
    {225, "Left Shift"},
    {226, "Left Alt"},
    {228, "Right Ctrl"},
    {229, "Right Shift"},
    {230, "Right Alt"},
};
constexpr int kA = 4, kZ = 29, k1 = 30, k0 = 39, kF1 = 58, kF12 = 69;

std::optional<KeyAction>& listeningSlot() {
  static std::optional<KeyAction> action;
  return action;
}

int stored(KeyAction action) {
  return Store::get().getInt(KeyBindings::storeKey(action));
}

}  // namespace

const char* KeyBindings::storeKey(KeyAction action) {
  return kStoreKeys[static_cast<size_t>(action)];
}

int KeyBindings::key(KeyAction action) {
  const int chosen = stored(action);
  return choosable(chosen) ? chosen : kDefaults[static_cast<size_t>(action)];
}

std::optional<KeyAction> KeyBindings::actionOf(int pressed) {
  for (int i = 0; i < kKeyActionCount; ++i) {
    if (key(static_cast<KeyAction>(i)) == pressed) return static_cast<KeyAction>(i);
  }
  // Space and the keypad's Enter press too while press keeps Return, unless another
  // action was given one of them.
  if ((pressed == kSpace || pressed == kKeypadEnter) && key(KeyAction::Press) == kReturn) return KeyAction::Press;
  return std::nullopt;
}

bool KeyBindings::choosable(int k) {
  return name(k) != "?";
}

// Swaps rather than steals: with the defaults, giving Press key 19 stores 40 for Pause and 19 for
// Press. The old key is read before any write, as key() would return the new one afterwards.
bool KeyBindings::bind(KeyAction action, int k) {
  if (!choosable(k)) return false;
  const int old = key(action);
  for (int i = 0; i < kKeyActionCount; ++i) {
    const auto other = static_cast<KeyAction>(i);
    if (other != action && key(other) == k) Store::get().setInt(storeKey(other), old);
  }
  Store::get().setInt(storeKey(action), k);
  Log::debug(std::string(storeKey(action)) + " " + name(k));
  return true;
}

std::string KeyBindings::name(int k) {
  if (k >= kA && k <= kZ) return std::string(1, static_cast<char>('A' + (k - kA)));
  // Usage numbers run 1 to 9 and then 0, so 33 gives '4' while 39 needs its own line.
  if (k >= k1 && k < k0) return std::string(1, static_cast<char>('1' + (k - k1)));
  if (k == k0) return "0";
  if (k >= kF1 && k <= kF12) return "F" + std::to_string(k - kF1 + 1);
  for (const Named& n : kNamed) {
    if (n.key == k) return n.name;
  }
  return "?";
}

void KeyBindings::listen(KeyAction action) {
  listeningSlot() = action;
}

std::optional<KeyAction> KeyBindings::listening() {
  return listeningSlot();
}

void KeyBindings::stopListening() {
  listeningSlot().reset();
}

bool KeyBindings::capture(int k) {
  const std::optional<KeyAction> action = listeningSlot();
  if (!action) return false;
  // Emptied before binding, so an unchoosable key such as Tab (43) also ends the wait and is still
  // reported as taken.
  listeningSlot().reset();
  bind(*action, k);
  return true;
}

}  // namespace fb
