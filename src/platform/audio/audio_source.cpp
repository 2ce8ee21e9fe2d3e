#include "platform/audio/audio_source.hpp"

#include "platform/audio/headless_audio.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/time.hpp"

namespace fb {
namespace {

AudioBackend*& backendSlot() {
  static AudioBackend* backend = nullptr;
  return backend;
}

// The old backend lets go of every source; loops carry on in the new one, and so does a
// one-shot none of which has been heard yet. A one-shot part-way through is left to end:
// the mixer cannot start a clip in the middle, and from its start it would sound after
// the moment it belongs to (a click after the press).
void handOver(AudioBackend& from, AudioBackend& to) {
  for (const PlayingSource& p : from.playing()) {
    from.stop(*p.source);
    if (p.source->loop || p.playedSeconds <= Time::kEpsilon) to.play(*p.source);
  }
}

}  // namespace

void AudioBackend::set(AudioBackend* backend) {
  AudioBackend& previous = get();
  backendSlot() = backend;
  if (&get() != &previous) handOver(previous, get());
}

AudioBackend& AudioBackend::get() {
  AudioBackend* b = backendSlot();
  return b ? *b : HeadlessAudio::get();
}

void AudioSource::Play() {
  ++plays_;
  if (kind() == AudioKind::Sound && !AudioSwitches::on(AudioKind::Sound)) return;
  AudioBackend::get().play(*this);
}
void AudioSource::Stop() {
  AudioBackend::get().stop(*this);
}
bool AudioSource::isPlaying() const {
  return AudioBackend::get().isPlaying(*this);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("music", &AudioSource::music);
}

FB_REGISTER_COMPONENT(AudioSource)

}  // namespace fb
