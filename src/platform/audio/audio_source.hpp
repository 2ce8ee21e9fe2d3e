#pragma once
// An audio source: plays one clip, once or looped. isPlaying is true from Play until the
// clip ends (never, when looped) or Stop; the headless backend keeps the same timing
// from the clip's length without a sound device. Play restarts a clip that is playing.
// playOnAwake plays once when the source wakes; switching the source or its object off
// stops it, and so does destroying it. A source on a surviving object is neither, so it
// plays on across scene loads.
// The player's switches (audio_switches.hpp): with the sound switch off, Play of a sound
// source does nothing and a sound already playing is heard at volume 0; with the music
// switch off, a music source still plays (so it goes on where it is when switched back
// on) but is heard at volume 0. Each kind's level (the settings panel's sliders) scales
// what is heard of it.
#include <vector>

#include "platform/audio/audio_switches.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class AudioSource : public Component {
 public:
  Clip clip;
  bool loop = false;
  float volume = 1.0f;
  bool playOnAwake = false;
  bool music = false;  // follows the music switch; every other source the sound switch

  AudioKind kind() const { return music ? AudioKind::Music : AudioKind::Sound; }
  /// The volume heard now: volume times its kind's level, or 0 while its switch is off.
  float audibleVolume() const { return volume * AudioSwitches::gain(kind()); }
  void Play();
  void Stop();
  bool isPlaying() const;
  /// How many times Play has been asked for since the source was made, heard or not (the
  /// sound switch off): what the game answered, for effects that show an answer too.
  unsigned plays() const { return plays_; }

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<AudioSource>& t);

 private:
  unsigned plays_ = 0;
};

/// A live source a backend is playing, and how long it has played (game seconds since
/// its Play, loops included).
struct PlayingSource {
  const AudioSource* source = nullptr;
  double playedSeconds = 0;
};

/// What plays sounds: SDL_mixer on the desktop, a clock in headless runs.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(const AudioSource& source) = 0;
  virtual void stop(const AudioSource& source) = 0;
  virtual bool isPlaying(const AudioSource& source) const = 0;
  /// The live sources playing now. A backend that cannot tell reports none, and so hands
  /// nothing over when it is replaced.
  virtual std::vector<PlayingSource> playing() const { return {}; }
  /// Sets the backend used by every source (nullptr: the headless clock). What the
  /// previous one was playing moves over: every loop, and every one-shot that started in
  /// this frame (see handOver in audio_source.cpp).
  static void set(AudioBackend* backend);
  static AudioBackend& get();
};

}  // namespace fb
