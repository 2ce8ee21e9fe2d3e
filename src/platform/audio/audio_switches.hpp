#pragma once
// The player's two audio switches, kept in the store so they last across runs: "sound_off"
// and "music_off" (absent or 0: on, the default). A music source (AudioSource::music)
// follows the music switch, every other source the sound switch. A switch read here is
// the store's value at that moment, so a switch set in one scene holds in every later one.
#include <cstdint>
#include <string_view>

namespace fb {

enum class AudioKind : uint8_t { Sound, Music };

class AudioSwitches {
 public:
  /// The store key that holds the switch (1: off).
  static std::string_view storeKey(AudioKind kind);
  static bool on(AudioKind kind);
  /// Writes the switch to the store, durably. Playing sources follow it from this frame:
  /// their audible volume becomes 0 or their own volume again.
  static void set(AudioKind kind, bool on);
};

}  // namespace fb
