#include "platform/sdl/desktop.hpp"

#include <SDL.h>

#include <memory>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/log.hpp"
#include "platform/engine.hpp"
#include "platform/sdl/desktop_loop.hpp"

namespace fb {

int runDesktop(const DesktopOptions& options) {
  Engine* engine = Engine::current();
  if (!engine) {
    Log::error("desktop: no engine to run");
    return 1;
  }
  // Static: in a browser the loop outlives this call.
  static DesktopLoop* loop = nullptr;
  auto owned = std::make_unique<DesktopLoop>(options);
  loop = owned.get();
  std::string error;
  if (!loop->open(*engine, error)) {
    if (!error.empty()) Log::error(error);
    return 1;
  }
#ifdef __EMSCRIPTEN__
  owned.release();
  emscripten_set_main_loop(
      [] {
        if (!loop->step()) emscripten_cancel_main_loop();
      },
      0, true);
  return 0;
#else
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  while (true) {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (!loop->step()) break;
    // Paced here, outside the step: a frame that presented sooner than the display could
    // show it (no vsync, or a driver that only claims it) sleeps out the rest.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
    const double rest = loop->shortestFrameSeconds() - spent;
    if (rest > 0) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
  }
  owned.reset();
  loop = nullptr;
  return 0;
#endif
}

}  // namespace fb
