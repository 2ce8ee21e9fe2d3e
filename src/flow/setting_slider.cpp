/*
 * Turns pointer positions and side keys into volume steps, and draws the result back onto the
 * track. The component stores no volume: every change goes to AudioSwitches, and show reads the
 * heard level from there again. Focus decides which input counts, as the keys work only with it
 * and the pointer only without it.
 */
#include "flow/setting_slider.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_switches.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/input/focus_navigation.hpp"
#include "platform/input/input.hpp"
#include "platform/input/nav_keys.hpp"
#include "platform/render/text_label.hpp"

namespace fb {
namespace {

AudioKind kindOf(bool music) {
  return music ? AudioKind::Music : AudioKind::Sound;
}

Object& part(Object& slider, std::string_view name) {
  Object* o = slider.findInChildren(name);
  if (!o) throw Missing("object \"" + std::string(name) + "\" under " + slider.name());
  return *o;
}

}  // namespace

int SettingSlider::percentAt(float fromLeft, float trackLength) {
  // Guards the division below; a track without length reads as 0.
  if (trackLength <= 0) return 0;
  const float share = std::clamp(fromLeft / trackLength, 0.0f, 1.0f);
  // Rounds in whole steps, then scales back to percent: 1.4 along a track of 3 is a share of
  // 0.467, so 4.67 steps become 5 and the result is 50.
  return static_cast<int>(std::lround(share * (AudioSwitches::kFullLevel / kStep))) * kStep;
}

bool SettingSlider::focused() const {
  return FocusNavigation::get().focused() == &object();
}

void SettingSlider::Update() {
  if (focused()) {
    // Claimed in every focused frame, not just on a press, so that Left and Right do not also move
    // the focus.
    FocusNavigation::get().takeSideKeys();
    if (NavKeys::wentDown(NavKey::Left)) Step(-1);
    if (NavKeys::wentDown(NavKey::Right)) Step(1);
  }
  show();  // the on/off buttons may have switched the kind since the last frame
}

void SettingSlider::OnPointerDown() {
  // A press key lays the pointer on the slider's middle: that is no choice of volume.
  if (focused()) return;
  setFromPointer();
}

void SettingSlider::OnPointerDrag() {
  if (focused()) return;
  setFromPointer();
}

void SettingSlider::setFromPointer() {
  // In the slider's own units, so a panel still growing in measures the track as drawn.
  const float x = object().toLocal(Input::pointerWorld()).x;
  // The track is centred on the object, so half its length turns x into a distance from the left
  // end: with length 3, x = -1.5 gives 0.
  AudioSwitches::setHeard(kindOf(music), percentAt(x + length / 2, length));
  show();
}

void SettingSlider::Step(int steps) {
  const AudioKind kind = kindOf(music);
  AudioSwitches::setHeard(kind, AudioSwitches::heard(kind) + steps * kStep);
  show();
}

void SettingSlider::show() {
  const int percent = AudioSwitches::heard(kindOf(music));
  const float share = static_cast<float>(percent) / AudioSwitches::kFullLevel;
  Object& fill = part(object(), "fill");
  fill.setLocalScale({share, fill.localScale().y, 1});
  Object& knob = part(object(), "knob");
  const Vec3 at = knob.localPosition();
  // The reverse of the pointer's mapping: 70 percent on a track of 3 puts the knob at -1.5 + 2.1 =
  // 0.6.
  knob.setLocalPosition({-length / 2 + length * share, at.y, at.z});
  part(object(), "value").require<TextLabel>().setCounted("{n} %", percent);
}

void SettingSlider::Describe(TypeBuilder<SettingSlider>& t) {
  t.field("music", &SettingSlider::music)
      .field("length", &SettingSlider::length)
      .range(0.1, 20)
      .op("Step", &SettingSlider::Step);
}

FB_REGISTER_COMPONENT(SettingSlider)

}  // namespace fb
