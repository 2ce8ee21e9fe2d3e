#pragma once
// SettingsPanel: the settings panel of the main menu and the pause panel (the prefab
// prefabs/settings_panel.json, on its root). Open grows the modal panel "S_Bg" in over
// kOpenSeconds and fades the screen-wide dim "S_Dim" to dimAlpha; Close shrinks it away
// and lifts the dim. Each row of the panel is a component of its own (SettingSlider,
// SettingSwitch, KeyBindButton, LanguageSwitch) that writes the player's choice to the
// store at once, so closing saves nothing more. Closing ends a wait for a key to bind.
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class SettingsPanel : public Component {
 public:
  static constexpr float kOpenSeconds = 0.3f;

  float dimAlpha = 0.5f;  // the dim's alpha while the panel is shown

  void Open();
  void Close();
  /// Whether the panel is open or opening.
  bool isOpen() const { return open_; }

  static void Describe(TypeBuilder<SettingsPanel>& t);

 private:
  void grow(bool open);

  bool open_ = false;
};

}  // namespace fb
