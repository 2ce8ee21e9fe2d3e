#pragma once
// The player's audio switches and volumes, kept in the store so they last across runs:
// "sound_off" and "music_off" (absent or 0: on, the default), and the level of each kind
// in percent, "sound_volume" and "music_volume" (absent: 100). A music source
// (AudioSource::music) follows the music switch and level, every other source the sound
// ones. A switch read here is the store's value at that moment, so a switch set in one
// scene holds in every later one.
//
// The settings panel's sliders show what is heard: 0 while the switch is off, else the
// level. Sliding to 0 switches the kind off (its level stays for when it comes back on);
// sliding above 0 switches it on at that level. So the panel and the on/off buttons agree.
#include <cstdint>
#include <string_view>

namespace fb {

enum class AudioKind : uint8_t { Sound, Music };

class AudioSwitches {
 public:
  static constexpr int kFullLevel = 100;  // percent

  /// The store key that holds the switch (1: off).
  static std::string_view storeKey(AudioKind kind);
  /// The store key that holds the level in percent.
  static std::string_view levelKey(AudioKind kind);
  static bool on(AudioKind kind);
  /// Writes the switch to the store, durably. Playing sources follow it from this frame:
  /// their audible volume becomes 0 or their own volume again.
  static void set(AudioKind kind, bool on);
  /// The level in percent, 0..100 (100 when none was chosen).
  static int level(AudioKind kind);
  /// What the player hears of that kind, in percent: 0 while switched off, else level.
  static int heard(AudioKind kind);
  /// The slider's write: 0 switches the kind off, more switches it on at that level
  /// (clamped to 0..100).
  static void setHeard(AudioKind kind, int percent);
  /// The factor on a source's own volume: heard / 100.
  static float gain(AudioKind kind) { return static_cast<float>(heard(kind)) / kFullLevel; }
};

}  // namespace fb
