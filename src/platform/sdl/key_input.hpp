#pragma once
// The keyboard's navigation keys for the window: arrows, Tab and Shift+Tab move the focus,
// Enter and Space press, P pauses. Escape (the back key) and F11 stay with the loop.
#include <SDL.h>

#include <bitset>

#include "platform/input/nav_keys.hpp"

namespace fb {

class KeyInput {
 public:
  /// Called before the frame's events are read.
  void beginFrame() { downThisFrame_.reset(); }
  /// Takes a key event; false when it is not one of the navigation keys.
  bool handle(const SDL_KeyboardEvent& e);

 private:
  std::bitset<kNavKeyCount> downThisFrame_;
};

}  // namespace fb
