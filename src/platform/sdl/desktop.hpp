#pragma once
// The desktop frame loop: a portrait window, real frame time capped at 0.1 s.
#include <string>

namespace fb {

struct DesktopOptions {
  std::string screenshotDir;  // when set, the window's first and last frames go there as
                              // window_first.png and window_last.png (last: with maxFrames)
  int maxFrames = 0;          // 0: run until the window is closed or the game quits
};

/// Opens the window on Engine::current() (whose first scene is entered), adds the sound,
/// particle and drawing systems to its present phase and runs frames until the window is
/// closed, Application::quit is asked for or maxFrames have run. Returns the exit code.
int runDesktop(const DesktopOptions& options);

}  // namespace fb
