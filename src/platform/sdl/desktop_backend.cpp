#include "platform/sdl/desktop_backend.hpp"

#include <SDL.h>

#include "platform/render/photo.hpp"
#include "platform/services/pictures_folder.hpp"

namespace fb {

std::string DesktopBackend::saveFolder() {
  char* path = SDL_GetPrefPath("fruitblend", "fruitblend");
  std::string folder = path ? path : "";
  SDL_free(path);
  return folder;
}

void DesktopBackend::routePhotos(const std::string& saveFolder) {
  PhotoAlbum::get().setFolder(desktopPicturesFolder().value_or(saveFolder));
}

void DesktopBackend::runFrames(FrameStep step, std::function<double()> shortestFrameSeconds) {
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  while (true) {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (!step()) break;
    // Paced here, outside the step: a frame that presented sooner than the display could
    // show it (no vsync, or a driver that only claims it) sleeps out the rest.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
    const double rest = shortestFrameSeconds() - spent;
    if (rest > 0) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
  }
}

}  // namespace fb
