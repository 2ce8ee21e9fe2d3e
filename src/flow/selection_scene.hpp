#pragma once
// selection_scene: the mode selection "Selection". The back key hands off to "MainMenu"
// in the first frame it is held; `main_game` leads to the drink road, `knife_hit` to the
// minigame, each 0.5 s after the press. The loading screen is prepared from the start.
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class selection_scene : public Component {
 public:
  void Start() override;
  void Update() override;
  Routine main_game();
  Routine knife_hit();

  static void Describe(TypeBuilder<selection_scene>& t);
};

}  // namespace fb
