/*
 * Maps each on/off choice to a store integer through one key table. set() writes the store before
 * it calls the listeners, so a listener that asks on() gets the new value. Listeners and the
 * system's motion wish are held in memory only.
 */
#include "platform/services/player_settings.hpp"

#include <map>

#include "platform/services/store.hpp"

namespace fb {
namespace {

struct ChoiceKey {
  std::string_view key;
  bool storedMeansOff;  // the key holds 1 for off, so an absent key (0) is on
};

// Indexed by the Choice value, so the rows must keep the enum's order.
constexpr ChoiceKey kKeys[kChoiceCount] = {
    {"vibration_off", true}, {"rumble_off", true},   {"reduced_motion", false},
    {"sip_tap", false},      {"larger_text", false},
};

struct ListenerState {
  std::map<int, PlayerSettings::Listener> listeners;
  int next = 1;
  bool systemCalm = false;
};

ListenerState& state() {
  static ListenerState s;
  return s;
}

const ChoiceKey& keyOf(Choice choice) {
  return kKeys[static_cast<int>(choice)];
}

}  // namespace

std::string_view PlayerSettings::storeKey(Choice choice) {
  return keyOf(choice).key;
}

bool PlayerSettings::on(Choice choice) {
  const ChoiceKey& k = keyOf(choice);
  const Store& store = Store::get();
  // getInt() gives 0 for an absent key too, so only has() tells "no choice" from a stored off.
  if (choice == Choice::ReducedMotion && !store.has(k.key)) return state().systemCalm;
  const bool stored = store.getInt(k.key) != 0;
  return k.storedMeansOff ? !stored : stored;
}

void PlayerSettings::set(Choice choice, bool on) {
  const ChoiceKey& k = keyOf(choice);
  // Vibration on is stored as 0 and off as 1; larger text on is stored as 1.
  Store::get().setInt(k.key, (k.storedMeansOff ? !on : on) ? 1 : 0);
  // A copy: a listener may forget itself (its object destroyed by what it does).
  const auto listeners = state().listeners;
  for (const auto& [token, listener] : listeners) listener(choice);
}

void PlayerSettings::setSystemReducedMotion(bool calm) {
  state().systemCalm = calm;
}

float PlayerSettings::textBoost() {
  return on(Choice::LargerText) ? kLargerText : 1.0f;
}

int PlayerSettings::listen(Listener listener) {
  // Tokens count up and are not reused after forget().
  const int token = state().next++;
  state().listeners.emplace(token, std::move(listener));
  return token;
}

void PlayerSettings::forget(int token) {
  state().listeners.erase(token);
}

}  // namespace fb
