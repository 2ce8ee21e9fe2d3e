#pragma once
// The audio backend of headless runs and the default before any other is set: plays
// nothing, but keeps each source's clip running for the clip's length in game time
// (read from the WAV header), so isPlaying answers as it would with a sound device.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_source.hpp"

namespace fb {

class HeadlessAudio : public AudioBackend {
 public:
  static HeadlessAudio& get();
  void play(const AudioSource& source) override;
  void stop(const AudioSource& source) override;
  bool isPlaying(const AudioSource& source) const override;
  /// Sources whose clip is running, by handle slot (the same order every run).
  std::vector<PlayingSource> playing() const override;
  void clear() { playing_.clear(); }

 private:
  struct Playing {
    double start = 0;  // game seconds
    double end = 0;    // game seconds
    bool loop = false;
  };
  std::unordered_map<uint64_t, Playing> playing_;
};

}  // namespace fb
