#include "platform/sdl/key_input.hpp"

#include <optional>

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
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE:
      return NavKey::Press;
    case SDL_SCANCODE_P:
      return NavKey::Pause;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool KeyInput::handle(const SDL_KeyboardEvent& e) {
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
