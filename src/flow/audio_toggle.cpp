/*
 * Ties a button to one of two audio switches, chosen by a flag. The state lives in AudioSwitches
 * and not here: Toggle writes it there, then show reads it back to choose the sprite.
 */
#include "flow/audio_toggle.hpp"

#include "platform/audio/audio_switches.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

AudioKind kindOf(bool music) {
  return music ? AudioKind::Music : AudioKind::Sound;
}

}  // namespace

void AudioToggle::Start() {
  show();
}

void AudioToggle::Toggle() {
  AudioSwitches::set(kindOf(music), !AudioSwitches::on(kindOf(music)));
  show();
}

void AudioToggle::show() {
  const int picture = AudioSwitches::on(kindOf(music)) ? 0 : 1;
  // The list is filled from outside and may be short: with one picture, switching off gives index
  // 1, which is checked before the vector is indexed.
  requireIndex(picture, pictures.size(), "picture of pictures");
  object().require<SpriteRenderer>().sprite = pictures[static_cast<size_t>(picture)];
}

void AudioToggle::Describe(TypeBuilder<AudioToggle>& t) {
  t.field("music", &AudioToggle::music).field("pictures", &AudioToggle::pictures).op("Toggle", &AudioToggle::Toggle);
}

FB_REGISTER_COMPONENT(AudioToggle)

}  // namespace fb
