#pragma once
// Web Audio as the game's sound output: one AudioContext (Module.fbSound.context, which
// the page resumes on the first tap and suspends while hidden), clips decoded by the
// browser from the files of the page's file system (decodeAudioData), and each voice an
// AudioBufferSourceNode through a GainNode. The nodes play on the browser's audio thread,
// so the sound goes on through any long frame of the main thread.
#include "platform/audio/voice_output.hpp"

namespace fb {

class WebSoundOutput : public VoiceOutput {
 public:
  /// Makes the audio context. False (and a log line) when the browser has no Web Audio.
  bool open();

  void load(uint32_t clip, const std::string& path) override;
  void start(uint32_t voice, uint32_t clip, bool loop, float gain) override;
  void stop(uint32_t voice) override;
  void setGain(uint32_t voice, float gain) override;
  bool playing(uint32_t voice) const override;
  std::optional<Failure> nextFailure() override;
};

}  // namespace fb
