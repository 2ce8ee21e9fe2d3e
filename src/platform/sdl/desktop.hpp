#pragma once
// The desktop frame loop: a portrait window, real frame time capped at 0.1 s.
#include <string>

namespace fb {

struct DesktopOptions {
  std::string screenshotDir;  // when set, write a screenshot of the first frames there
  int maxFrames = 0;          // 0: run until the window is closed or the game quits
};

/// Opens the window and runs frames until quit. Returns the process exit code.
int runDesktop(const DesktopOptions& options);

}  // namespace fb
