#include "platform/sdl/key_input.hpp"

#include <optional>

#include "platform/input/key_bindings.hpp"

namespace fb {
namespace {

std::optional<NavKey> navKeyOf(const SDL_Keysym& key) {
  switch (key.scancode) {
    case SDL_SCANCODE_UP:
      return NavKey::Up;
    case SDL_SCANCODE_DOWN:
      return NavKey::Down;
    case SDL_SCANCODE_LEFT:
      return NavKey::Left;
    case SDL_SCANCODE_RIGHT:
      return NavKey::Right;
    case SDL_SCANCODE_TAB:
      return (key.mod & KMOD_SHIFT) ? NavKey::Previous : NavKey::Next;
    default:
      break;
  }
  // Press and pause are the player's choice of keys (scancodes are the keyboard's usage
  // numbers KeyBindings names keys by).
  switch (KeyBindings::actionOf(static_cast<int>(key.scancode)).value_or(KeyAction::Back)) {
    case KeyAction::Press:
      return NavKey::Press;
    case KeyAction::Pause:
      return NavKey::Pause;
    case KeyAction::Back:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool KeyInput::handle(const SDL_KeyboardEvent& e) {
  // A key chosen in the settings is taken whole: its going up does nothing either.
  if (e.type == SDL_KEYDOWN && !e.repeat && KeyBindings::capture(static_cast<int>(e.keysym.scancode))) {
    captured_.set(static_cast<size_t>(e.keysym.scancode) % captured_.size());
    return true;
  }
  if (e.type == SDL_KEYUP && captured_.test(static_cast<size_t>(e.keysym.scancode) % captured_.size())) {
    captured_.reset(static_cast<size_t>(e.keysym.scancode) % captured_.size());
    return true;
  }
  const std::optional<NavKey> key = navKeyOf(e.keysym);
  if (!key) return false;
  const size_t i = static_cast<size_t>(*key);
  if (e.type == SDL_KEYDOWN) {
    // A held arrow or Tab repeats at the system's rate; a held press key stays one press.
    if (e.repeat && *key != NavKey::Press)
      NavKeys::repeat(*key);
    else if (!e.repeat)
      NavKeys::set(*key, true);
    downThisFrame_.set(i);
    return true;
  }
  // Up within the frame it went down in: still seen as pressed for that frame.
  if (downThisFrame_.test(i)) {
    NavKeys::tap(*key);
  } else {
    NavKeys::set(*key, false);
  }
  if (*key == NavKey::Next || *key == NavKey::Previous) {
    // Shift may have come up before Tab: let both go.
    if (downThisFrame_.test(i)) return true;
    NavKeys::set(NavKey::Next, false);
    NavKeys::set(NavKey::Previous, false);
  }
  return true;
}

}  // namespace fb

namespace fb {

bool KeyInput::isBack(const SDL_Keysym& key) {
  // The phone's back button is the back key whatever the player chose.
  return key.scancode == SDL_SCANCODE_AC_BACK ||
         KeyBindings::actionOf(static_cast<int>(key.scancode)) == KeyAction::Back;
}

}  // namespace fb
