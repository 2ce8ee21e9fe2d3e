#pragma once
// The audio backend over a VoiceOutput (the browser's Web Audio): one voice per playing
// source, each clip loaded once, on its first play. Its present-phase step follows volume
// changes and the player's switches, as the desktop's mixer does, and logs one line for
// each clip that failed to decode (that clip stays silent). Each voice it starts is logged
// at debug level (`audio: playing "music" (looped)`).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/voice_output.hpp"
#include "platform/core/frame_system.hpp"
#include "platform/core/handle.hpp"

namespace fb {

class VoiceAudio : public AudioBackend, public FrameSystem {
 public:
  explicit VoiceAudio(VoiceOutput& output) : output_(output) {}

  void play(const AudioSource& source) override;
  void stop(const AudioSource& source) override;
  bool isPlaying(const AudioSource& source) const override;
  /// Sources whose voice is still playing, in the order they started.
  std::vector<PlayingSource> playing() const override;
  void run(float deltaSeconds) override;

 private:
  struct Voice {
    Ref<const AudioSource> owner;
    uint32_t id = 0;
    float gain = 0;      // as last given to the output
    double start = 0;    // game seconds of the Play
  };

  bool load(const Clip& clip);
  const Voice* voiceOf(const AudioSource& source) const;
  void logFailures();

  VoiceOutput& output_;
  std::unordered_map<uint32_t, bool> loaded_;  // by clip id: false when it has no file
  std::unordered_map<uint32_t, std::string> names_;  // by clip id, for the failure line
  std::vector<Voice> voices_;
  uint32_t nextVoice_ = 1;
};

}  // namespace fb
