#pragma once
// Loading: the loading screen between two scenes (the scene hand-off's middle). Shows the
// three pictures, counts itself in "ads", asks for an interstitial advert when the new
// count is even, and 3.5 s after the scene started opens the scene named by
// GameManager::name, prepared from the start (SceneManager::prepare). A name that is no
// scene of the game opens "MainMenu" instead.
#include "flow/loading_screen.hpp"

namespace fb {

class Loading : public LoadingScreen {
 public:
  void Start() override;
  Routine wait_for_start();

  static void Describe(TypeBuilder<Loading>& t);

 private:
  static void openTarget();
};

}  // namespace fb
