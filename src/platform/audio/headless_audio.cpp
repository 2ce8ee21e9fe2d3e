/*
 * Simulates playback with start and end times kept per source and compared with game time when
 * asked, so nothing is advanced per frame. A one-shot that has run out keeps its entry until it is
 * stopped, replayed or cleared.
 */
#include "platform/audio/headless_audio.hpp"

#include <algorithm>

#include "platform/audio/wav_info.hpp"
#include "platform/core/time.hpp"

namespace fb {
namespace {

uint64_t keyOf(const AudioSource& s) {
  // Index in the high half, generation in the low, so a new source in a reused slot gets a
  // different key; idOf reverses this.
  return static_cast<uint64_t>(s.handle().index) << 32 | s.handle().generation;
}

HandleId idOf(uint64_t key) {
  return {static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key & 0xFFFFFFFFu)};
}

}  // namespace

HeadlessAudio& HeadlessAudio::get() {
  static HeadlessAudio a;
  return a;
}

void HeadlessAudio::play(const AudioSource& source) {
  const double length = WavInfo::clipSeconds(source.clip);
  if (length <= 0) {
    // Without a usable length, an earlier play of this source must not go on being reported.
    playing_.erase(keyOf(source));
    return;
  }
  // Replaces any earlier entry, which restarts the clip: a 2.5 second clip played at 10 ends at
  // 12.5.
  playing_[keyOf(source)] = Playing{Time::now(), Time::now() + length, source.loop};
}

void HeadlessAudio::stop(const AudioSource& source) {
  playing_.erase(keyOf(source));
}

bool HeadlessAudio::isPlaying(const AudioSource& source) const {
  auto it = playing_.find(keyOf(source));
  if (it == playing_.end()) return false;
  return it->second.loop || Time::now() < it->second.end - Time::kEpsilon;
}

std::vector<PlayingSource> HeadlessAudio::playing() const {
  std::vector<PlayingSource> out;
  for (const auto& [key, p] : playing_) {
    // A source destroyed without OnDestroy (never woken) leaves its entry: its handle no
    // longer resolves.
    const auto* source = dynamic_cast<const AudioSource*>(Tracked::resolve(idOf(key)));
    if (source && isPlaying(*source)) out.push_back({source, Time::now() - p.start});
  }
  std::sort(out.begin(), out.end(), [](const PlayingSource& a, const PlayingSource& b) {
    return a.source->handle().index < b.source->handle().index;
  });
  return out;
}

}  // namespace fb
