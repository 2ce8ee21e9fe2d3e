/*
 * Compares in each update whether the particle system emits with whether the audio source plays,
 * and acts when the two differ.
 */
#include "effects/sound_while_emitting.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/render/particle_system.hpp"

namespace fb {

void SoundWhileEmitting::Update() {
  AudioSource& sound = object().require<AudioSource>();
  const bool emitting = particles && particles->isActiveAndEnabled() && particles->isEmitting();
  // Also keeps Play from being called again in each frame while the sound is already running.
  if (emitting == sound.isPlaying()) return;
  if (emitting) {
    sound.Play();
  } else {
    sound.Stop();
  }
}

void SoundWhileEmitting::Describe(TypeBuilder<SoundWhileEmitting>& t) {
  t.field("particles", &SoundWhileEmitting::particles);
}

FB_REGISTER_COMPONENT(SoundWhileEmitting)

}  // namespace fb
