#pragma once
// A sound output that mixes on a thread of its own (the browser's Web Audio): clips are
// decoded there and voices play, loop and end there, so what is heard goes on through a
// long frame. The frame only starts, stops and turns voices. Every call returns at once;
// a clip still decoding is played when it is ready.
#include <cstdint>
#include <optional>
#include <string>

namespace fb {

class VoiceOutput {
 public:
  /// A clip that could not be decoded, and why in the output's own words.
  struct Failure {
    uint32_t clip = 0;
    std::string reason;
  };

  virtual ~VoiceOutput() = default;
  /// Starts decoding the file at path as clip (an id the caller keeps for that file).
  virtual void load(uint32_t clip, const std::string& path) = 0;
  /// Plays clip from its start on a new voice (an id never used before), once or looped,
  /// at gain 0..1. A clip still decoding starts once decoded; a failed one plays nothing.
  virtual void start(uint32_t voice, uint32_t clip, bool loop, float gain) = 0;
  virtual void stop(uint32_t voice) = 0;
  /// The voice's gain from now on, 0..1.
  virtual void setGain(uint32_t voice, float gain) = 0;
  /// True from start until the clip has played out (never, looped) or stop; false for a
  /// voice whose clip failed.
  virtual bool playing(uint32_t voice) const = 0;
  /// The next clip that failed to decode since the last call; none once all are told.
  virtual std::optional<Failure> nextFailure() = 0;
};

}  // namespace fb
