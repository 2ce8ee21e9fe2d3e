#pragma once
// HandOffButton: an on-screen control for what a scene's back key does. `Go` hands off to
// `target` at once, as the back-key handlers do (the loading screen is loaded in the same
// frame), so a player without a back key, or one who looks for it on screen, gets there too.
#include <string>

#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class HandOffButton : public Component {
 public:
  std::string target;  // the scene the hand-off leads to, by name ("MainMenu")

  void Go();

  static void Describe(TypeBuilder<HandOffButton>& t);
};

}  // namespace fb
