#include "platform/audio/headless_audio.hpp"

#include "platform/audio/wav_info.hpp"
#include "platform/core/time.hpp"

namespace fb {
namespace {

uint64_t keyOf(const AudioSource& s) {
  return static_cast<uint64_t>(s.handle().index) << 32 | s.handle().generation;
}

}  // namespace

HeadlessAudio& HeadlessAudio::get() {
  static HeadlessAudio a;
  return a;
}

void HeadlessAudio::play(const AudioSource& source) {
  const double length = WavInfo::clipSeconds(source.clip);
  if (length <= 0) {
    playing_.erase(keyOf(source));
    return;
  }
  playing_[keyOf(source)] = Playing{Time::now() + length, source.loop};
}

void HeadlessAudio::stop(const AudioSource& source) {
  playing_.erase(keyOf(source));
}

bool HeadlessAudio::isPlaying(const AudioSource& source) const {
  auto it = playing_.find(keyOf(source));
  if (it == playing_.end()) return false;
  return it->second.loop || Time::now() < it->second.end - Time::kEpsilon;
}

}  // namespace fb
