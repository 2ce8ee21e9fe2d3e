#pragma once
// The desktop frame loop: a portrait window, real frame time capped at 0.1 s.
#include <functional>
#include <string>

namespace fb {

class Backend;

struct DesktopOptions {
  // Enters the game's first scene once the window and the sound device are open, so the
  // sources it plays on waking (the startup music) start on the device. False (the scene
  // could not be entered, and said why) ends the run. Unset: the scene is already in.
  std::function<bool()> enterFirstScene;
  std::string screenshotDir;  // when set, the window's first and last frames go there as
                              // window_first.png and window_last.png (last: with maxFrames)
  int maxFrames = 0;          // 0: run until the window is closed or the game quits
  bool rastersOnDisk = true;    // SVG rasters kept in the user's cache folder between runs
  bool openSoundDevice = true;  // false: the backend plays sound itself (runDesktop sets it)
};

/// Opens the window and the sound device on Engine::current(), adds the sound, particle
/// and drawing systems to its present phase, enters the first scene and runs frames with
/// backend.runFrames (the desktop loop or the browser's animation frames) until
/// the window is closed, Application::quit is asked for or maxFrames have run. Returns
/// the exit code: 1 when there is no display (the SDL video driver found nothing to show
/// a window on) or the first scene cannot be entered.
int runDesktop(const DesktopOptions& options, Backend& backend);

}  // namespace fb
