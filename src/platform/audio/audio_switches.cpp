/*
 * Keeps each switch in the store as an off flag, so the sense is inverted both ways: on tests for
 * 0, and set writes 1 for off.
 */
#include "platform/audio/audio_switches.hpp"

#include "platform/services/store.hpp"

namespace fb {

std::string_view AudioSwitches::storeKey(AudioKind kind) {
  return kind == AudioKind::Music ? "music_off" : "sound_off";
}

bool AudioSwitches::on(AudioKind kind) {
  return Store::get().getInt(storeKey(kind)) == 0;
}

void AudioSwitches::set(AudioKind kind, bool on) {
  Store::get().setInt(storeKey(kind), on ? 0 : 1);
}

}  // namespace fb
