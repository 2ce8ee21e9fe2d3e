#pragma once
// Loading0: the startup screen, the first scene of the run. Shows the three pictures,
// counts itself in "ads" (never asks for an advert) and opens "MainMenu" 3.5 s after the
// scene started.
#include "flow/loading_screen.hpp"

namespace fb {

class Loading0 : public LoadingScreen {
 public:
  void Start() override;
  Routine wait_for_start();

  static void Describe(TypeBuilder<Loading0>& t);
};

}  // namespace fb
