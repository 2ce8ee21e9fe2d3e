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
    Log::error("desktop: " + error);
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
  constexpr Uint64 kFrameMs = 16;
  while (true) {
    const Uint64 start = SDL_GetTicks64();
    if (!loop->step()) break;
    // Without vsync (software renderer) pace the frames here, outside the step.
    if (!loop->vsync()) {
      const Uint64 spent = SDL_GetTicks64() - start;
      if (spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
    }
  }
  owned.reset();
  loop = nullptr;
  return 0;
#endif
}

}  // namespace fb
