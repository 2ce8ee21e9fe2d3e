#include "platform/sdl/sdl_link_opener.hpp"

#include <SDL.h>

#include "platform/core/log.hpp"

namespace fb {

void SdlLinkOpener::open(const std::string& url) {
  RecordingLinkOpener::open(url);
  // Only web and store addresses are handed on; anything else is refused.
  if (!url.starts_with("https://") && !url.starts_with("market://")) {
    Log::error("links: refused " + url);
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) Log::error("links: could not open " + url + ": " + SDL_GetError());
}

}  // namespace fb
