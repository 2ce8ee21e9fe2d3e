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
#include "platform/sdl/game_pad.hpp"
#include "platform/sdl/key_input.hpp"
#include "platform/sdl/slow_frame_report.hpp"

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

  /// Opens the window, renderer and sound (unless options.openSoundDevice is false), adds the present-phase systems to the engine,
  /// then enters the first scene (DesktopOptions::enterFirstScene). False when there is no
  /// display or window (error says so) or the scene cannot be entered (error empty: the
  /// loader has said why).
  bool open(Engine& engine, std::string& error);
  /// Runs one frame. False once the loop should end (window closed, game quit, frame
  /// count reached).
  bool step();
  /// The shortest a frame may last, in seconds: the caller waits out the rest, so frames
  /// never come faster than the display shows them, vsync or not.
  double shortestFrameSeconds() const { return shortestFrameSeconds_; }

 private:
  void openSound();
  bool openVideo(std::string& error);
  bool openWindow(std::string& error);
  void readEvents();
  void onWindowSize();
  void toggleFullscreen();
  std::string shotPath(const char* label) const;

  DesktopOptions options_;
  Engine* engine_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<WindowPresenter> presenter_;
  SlowFrameReport slowFrames_;  // one log line for a frame over 50 ms of work
  std::unique_ptr<MixerAudio> audio_;
  double shortestFrameSeconds_ = 0;
  bool closed_ = false;
  bool shownAgain_ = false;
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
  KeyInput keys_;
  std::unique_ptr<GamePad> pads_;
};

}  // namespace fb
