#pragma once
// The desktop audio backend: SDL_mixer, one mixer channel per playing source, clips
// decoded once. Its present-phase step applies volume changes. Each channel it starts is
// logged at debug level (`audio: playing "music" (looped)`). If no audio device opens,
// open() fails and the headless clock stays in charge.
#include <SDL_mixer.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/core/handle.hpp"
#include "platform/engine.hpp"

namespace fb {

class MixerAudio : public AudioBackend, public FrameSystem {
 public:
  ~MixerAudio() override;
  /// Opens the audio device. False (and a log line) when there is none.
  bool open();
  void close();

  void play(const AudioSource& source) override;
  void stop(const AudioSource& source) override;
  bool isPlaying(const AudioSource& source) const override;
  /// Sources on a channel that is still playing, by channel.
  std::vector<PlayingSource> playing() const override;
  void run(float deltaSeconds) override;

 private:
  Mix_Chunk* chunk(const Clip& clip);
  int channelOf(const AudioSource& source) const;

  bool open_ = false;
  std::unordered_map<uint32_t, Mix_Chunk*> chunks_;
  std::vector<Ref<const AudioSource>> owners_;  // by channel
  std::vector<float> volumes_;                  // by channel, as last applied
  std::vector<double> starts_;                  // by channel, game seconds of the Play
};

}  // namespace fb
