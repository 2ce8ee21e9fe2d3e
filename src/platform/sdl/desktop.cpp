#include "platform/sdl/desktop.hpp"

#include "platform/core/log.hpp"

namespace fb {

int runDesktop(const DesktopOptions&) {
  Log::line("the desktop window is not available yet; use --headless");
  return 1;
}

}  // namespace fb
