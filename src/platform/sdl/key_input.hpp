#pragma once
// The keyboard's navigation keys for the window: arrows, Tab and Shift+Tab move the focus,
// Enter and Space press, P pauses (or the keys the player chose, KeyBindings). The back key
// (Escape, or the chosen one) and F11 stay with the loop. While the settings wait for a
// key to choose, the next key down is taken for it, and its going up too.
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
  /// Whether the key is the back key: the phone's back button, or the player's back key.
  static bool isBack(const SDL_Keysym& key);

 private:
  std::bitset<kNavKeyCount> downThisFrame_;
  std::bitset<512> captured_;  // scancodes taken for a binding, until they go up
};

}  // namespace fb
