#include "platform/sdl/desktop.hpp"

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend.hpp"
#include "platform/core/log.hpp"
#include "platform/engine.hpp"
#include "platform/sdl/desktop_loop.hpp"

namespace fb {

int runDesktop(const DesktopOptions& options, Backend& backend) {
  Engine* engine = Engine::current();
  if (!engine) {
    Log::error("desktop: no engine to run");
    return 1;
  }
  // Static: in a browser the loop outlives this call.
  static DesktopLoop* loop = nullptr;
  DesktopOptions chosen = options;
  chosen.rastersOnDisk = options.rastersOnDisk && backend.keepsRastersOnDisk();
  chosen.openSoundDevice = !backend.playsOwnSound();
  auto owned = std::make_unique<DesktopLoop>(chosen);
  loop = owned.get();
  std::string error;
  if (!loop->open(*engine, error)) {
    if (!error.empty()) Log::error(error);
    return 1;
  }
  // Released first: the browser unwinds this call without running destructors, and its
  // frames go on using the loop.
  if (backend.framesOutliveRun()) owned.release();
  backend.runFrames([] { return loop->step(); }, [] { return loop->shortestFrameSeconds(); });
  if (backend.framesOutliveRun()) return 0;
  owned.reset();
  loop = nullptr;
  return 0;
}

}  // namespace fb
