/*
 * Keeps no state of its own: every question reads the store again, and the switch and the level of
 * a kind live under separate keys. heard combines the two, and setHeard splits a slider value back
 * into them.
 */
#include "platform/audio/audio_switches.hpp"

#include <algorithm>

#include "platform/services/store.hpp"

namespace fb {

std::string_view AudioSwitches::storeKey(AudioKind kind) {
  return kind == AudioKind::Music ? "music_off" : "sound_off";
}

std::string_view AudioSwitches::levelKey(AudioKind kind) {
  return kind == AudioKind::Music ? "music_volume" : "sound_volume";
}

bool AudioSwitches::on(AudioKind kind) {
  return Store::get().getInt(storeKey(kind)) == 0;
}

void AudioSwitches::set(AudioKind kind, bool on) {
  Store::get().setInt(storeKey(kind), on ? 0 : 1);
}

int AudioSwitches::level(AudioKind kind) {
  const Store& store = Store::get();
  // A missing level must mean 100, so it is told apart from a stored 0 before reading.
  if (!store.has(levelKey(kind))) return kFullLevel;
  return std::clamp(store.getInt(levelKey(kind)), 0, kFullLevel);
}

int AudioSwitches::heard(AudioKind kind) {
  return on(kind) ? level(kind) : 0;
}

void AudioSwitches::setHeard(AudioKind kind, int percent) {
  percent = std::clamp(percent, 0, kFullLevel);
  if (percent == 0) {
    // Only the switch is written: sliding from 70 to 0 leaves 70 stored, and set(kind, true)
    // brings it back.
    if (on(kind)) set(kind, false);
    return;
  }
  if (level(kind) != percent) Store::get().setInt(levelKey(kind), percent);
  if (!on(kind)) set(kind, true);
}

}  // namespace fb
