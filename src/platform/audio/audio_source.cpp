#include "platform/audio/audio_source.hpp"

#include "platform/audio/headless_audio.hpp"
#include "platform/core/registry.hpp"

namespace fb {
namespace {

AudioBackend*& backendSlot() {
  static AudioBackend* backend = nullptr;
  return backend;
}

}  // namespace

void AudioBackend::set(AudioBackend* backend) {
  backendSlot() = backend;
}

AudioBackend& AudioBackend::get() {
  AudioBackend* b = backendSlot();
  return b ? *b : HeadlessAudio::get();
}

void AudioSource::Play() {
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
