/*
 * Starts each library inside a function-local static, so the first call's result stands for all
 * later ones.
 */
#include "platform/sdl/sdl_libraries.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace fb {

void SdlLibraries::ensureImage() {
  static const bool started = (IMG_Init(IMG_INIT_PNG), true);
  (void)started;
}

bool SdlLibraries::ensureText() {
  static const bool started = TTF_WasInit() > 0 || TTF_Init() == 0;
  return started;
}

}  // namespace fb
