#pragma once
// The desktop window and its frame loop. step() runs exactly one frame and never waits,
// so a browser build can call it from its animation-frame callback; runDesktop calls it
// in a loop. One frame: read events into Input (mouse and the first finger as the
// primary pointer, Escape as the back key, F11 fullscreen, window size to the Camera),
// then engine.frame(real seconds since the last frame, at most 0.1), whose present
// phase draws and presents.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/desktop.hpp"

namespace fb {

class Engine;
class MixerAudio;
class WindowPresenter;

class DesktopLoop {
 public:
  explicit DesktopLoop(DesktopOptions options);
  ~DesktopLoop();
  DesktopLoop(const DesktopLoop&) = delete;
  DesktopLoop& operator=(const DesktopLoop&) = delete;

  /// Opens the window, renderer and sound, and adds the present-phase systems to the
  /// engine. False with error when there is no window.
  bool open(Engine& engine, std::string& error);
  /// Runs one frame. False once the loop should end (window closed, game quit, frame
  /// count reached).
  bool step();
  /// Whether presenting waits for the display (otherwise the caller paces frames).
  bool vsync() const { return vsync_; }

 private:
  void readEvents();
  void onWindowSize();
  void toggleFullscreen();
  std::string shotPath(const char* label) const;

  DesktopOptions options_;
  Engine* engine_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<WindowPresenter> presenter_;
  std::unique_ptr<MixerAudio> audio_;
  bool vsync_ = false;
  bool closed_ = false;
  uint64_t lastTicks_ = 0;
  int frames_ = 0;
  // Pointer and back key as the events left them; a press and release inside one frame
  // still shows the press for that frame and the release in the next.
  float pointerX_ = 0, pointerY_ = 0;
  bool pointerDown_ = false;
  bool releasePending_ = false;
  SDL_FingerID finger_ = -1;
  bool backHeld_ = false;
  bool backReleasePending_ = false;
  bool cursorShown_ = true;
};

}  // namespace fb
