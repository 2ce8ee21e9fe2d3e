#pragma once
// The window's own icon: the game's icon art (packaging/fruitblend.svg, which the build
// compiles into the program as text, so a build tree and an installed game both have it),
// drawn by SDL_image's SVG reader.
#include <SDL.h>

namespace fb {

class WindowIcon {
 public:
  /// The icon drawn as a square of size pixels, or nullptr (caller frees it).
  static SDL_Surface* draw(int size);
  /// Gives the window the icon; the browser build has no window icon and does nothing.
  static void setOn(SDL_Window* window);
};

}  // namespace fb
