#pragma once
// SettingSwitch: an on/off button of the settings panel for one of the player's choices
// (PlayerSettings: vibration, pad rumble, reduced motion, sip by tap, larger text). Its
// operation Toggle flips the choice and keeps it in the store; its sprite shows the choice,
// pictures[0] while on and pictures[1] while off, from the scene's start and every frame.
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/services/player_settings.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class SettingSwitch : public Component {
 public:
  Choice setting = Choice::Vibration;
  std::vector<Image> pictures;  // [on, off]

  void Start() override;
  void Update() override;
  /// The button's operation.
  void Toggle();

  static void Describe(TypeBuilder<SettingSwitch>& t);

 private:
  void show();
};

}  // namespace fb
