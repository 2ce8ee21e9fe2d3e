#include "platform/sdl/window_icon.hpp"

#include <SDL_image.h>

#include <cstring>

#include "platform/core/log.hpp"
#include "platform/sdl/sdl_libraries.hpp"

namespace fb {

#ifndef __EMSCRIPTEN__
// Written by the build from packaging/fruitblend.svg (packaging/package.cmake).
extern const char kWindowIconSvg[];
#endif

namespace {

// Window managers scale the icon for title bars and task switchers; 64 px is sharp in
// both without drawing a large surface at start-up.
constexpr int kIconPixels = 64;

}  // namespace

SDL_Surface* WindowIcon::draw(int size) {
#ifdef __EMSCRIPTEN__
  (void)size;
  return nullptr;
#else
  SdlLibraries::ensureImage();
  SDL_RWops* in = SDL_RWFromConstMem(kWindowIconSvg, static_cast<int>(std::strlen(kWindowIconSvg)));
  SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
  if (in) SDL_RWclose(in);
  return icon;
#endif
}

void WindowIcon::setOn(SDL_Window* window) {
#ifndef __EMSCRIPTEN__
  SDL_Surface* icon = draw(kIconPixels);
  if (!icon) {
    Log::debug(std::string("window icon: ") + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
#else
  (void)window;
#endif
}

}  // namespace fb
