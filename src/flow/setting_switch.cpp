/*
 * Ties one button to one stored player choice. Toggle writes the opposite value to PlayerSettings
 * and show reads it back to pick the sprite, so the component keeps no on/off state that could
 * drift from the store.
 */
#include "flow/setting_switch.hpp"

#include "platform/core/field_traits.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {

void SettingSwitch::Start() {
  show();
}

void SettingSwitch::Update() {
  show();  // the choice may change elsewhere (the system's wish for calm motion)
}

void SettingSwitch::Toggle() {
  PlayerSettings::set(setting, !PlayerSettings::on(setting));
  show();
}

void SettingSwitch::show() {
  // On gives 0 and off gives 1, so pictures needs both entries; the index is checked first because
  // operator[] on a vector checks nothing.
  const int picture = PlayerSettings::on(setting) ? 0 : 1;
  requireIndex(picture, pictures.size(), "picture of pictures");
  object().require<SpriteRenderer>().sprite = pictures[static_cast<size_t>(picture)];
}

void SettingSwitch::Describe(TypeBuilder<SettingSwitch>& t) {
  t.field("setting", &SettingSwitch::setting,
          EnumNames<Choice>{{"vibration", Choice::Vibration},
                            {"rumble", Choice::Rumble},
                            {"reducedMotion", Choice::ReducedMotion},
                            {"sipByTap", Choice::SipByTap},
                            {"largerText", Choice::LargerText}})
      .field("pictures", &SettingSwitch::pictures)
      .op("Toggle", &SettingSwitch::Toggle);
}

FB_REGISTER_COMPONENT(SettingSwitch)

}  // namespace fb
