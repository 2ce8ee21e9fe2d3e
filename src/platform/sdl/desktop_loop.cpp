#include "platform/sdl/desktop_loop.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/core/log.hpp"
#include "platform/engine.hpp"
#include "platform/sdl/slow_frame_report.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/sdl/quiet_stderr.hpp"
#include "platform/sdl/sdl_libraries.hpp"
#include "platform/sdl/window_icon.hpp"
#include "platform/sdl/window_presenter.hpp"
#include "platform/services/application.hpp"

namespace fb {
namespace {

constexpr float kMaxFrameSeconds = 0.1f;
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
constexpr Uint32 kTouchMouseId = UINT32_MAX;  // SDL_TOUCH_MOUSEID without its C cast
constexpr const char* kTitle = "Fruit Blend";
constexpr const char* kNoDisplay = "no display found (set DISPLAY, or run with --headless)";
// Without vsync frames are paced to 60 a second.
constexpr double kFrameSecondsWithoutVsync = 1.0 / 60.0;
// With vsync a frame lasts at least this share of the display's refresh period: a driver
// that really waits never reaches the floor, one that claims vsync and returns at once
// (an offscreen GL context) is held near the display's rate instead of spinning.
constexpr double kVsyncShare = 0.9;
constexpr int kAssumedRefreshHz = 60;  // when the display does not say

// The drivers SDL falls back to when no display answers; they show nothing.
bool showsNothing(const char* driver) {
  for (const char* invisible : {"offscreen", "dummy", "evdev"}) {
    if (driver && SDL_strcmp(driver, invisible) == 0) return true;
  }
  return false;
}

// SDL_VIDEODRIVER set by the user (tests ask for "dummy" or "offscreen"): taken as meant.
bool driverAskedFor() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked && *asked;
}

int refreshHz(SDL_Window* window) {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return kAssumedRefreshHz;
}

}  // namespace

DesktopLoop::DesktopLoop(DesktopOptions options) : options_(std::move(options)) {}

DesktopLoop::~DesktopLoop() {
  pads_.reset();  // its motors leave Rumble before SDL goes
  if (engine_) {
    slowFrames_.detach(*engine_);
    if (presenter_) engine_->removeSystem(*presenter_);
    if (audio_) engine_->removeSystem(*audio_);
  }
  if (audio_) {
    if (&AudioBackend::get() == audio_.get()) AudioBackend::set(nullptr);
    audio_->close();
  }
  presenter_.reset();  // textures before their renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopLoop::open(Engine& engine, std::string& error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!openVideo(error) || !openWindow(error)) return false;
  engine_ = &engine;
  presenter_ = std::make_unique<WindowPresenter>(renderer_, options_.rastersOnDisk);
  if (options_.openSoundDevice) openSound();
  engine.addSystem(Phase::Present, *presenter_, PhaseSlot::Window);
  slowFrames_.attach(engine);
  onWindowSize();
  if (options_.enterFirstScene && !options_.enterFirstScene()) return false;  // the loader said why
  lastTicks_ = SDL_GetPerformanceCounter();
  return true;
}

void DesktopLoop::openSound() {
  audio_ = std::make_unique<MixerAudio>();
  if (!audio_->open()) {
    audio_.reset();
    return;
  }
  AudioBackend::set(audio_.get());
  engine_->addSystem(Phase::Present, *audio_, PhaseSlot::Audio);
}

bool DesktopLoop::openVideo(std::string& error) {
  bool started = false;
  {
    QuietStderr quiet;  // drivers SDL tries and passes over print their reasons themselves
    started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  if (!started) {
    Log::debug(std::string("video: ") + SDL_GetError());
    error = kNoDisplay;
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driverAskedFor() && showsNothing(driver)) {
    Log::debug(std::string("video: no display answered; SDL fell back to \"") + driver + "\"");
    error = kNoDisplay;
    return false;
  }
  return true;
}

bool DesktopLoop::openWindow(std::string& error) {
  SdlLibraries::ensureImage();
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth, kDefaultHeight, flags);
  if (!window_) {
    error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);
  WindowIcon::setOn(window_);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    // No usable GPU: draw into the window surface directly, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    error = std::string("no renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  shortestFrameSeconds_ = vsync ? kVsyncShare / refreshHz(window_) : kFrameSecondsWithoutVsync;
  Log::info(std::string("renderer: ") + info.name + (vsync ? ", vsync" : ""));
  return true;
}

void DesktopLoop::onWindowSize() {
  // The pointer arrives in window points; the camera maps points, the presenter pixels.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  Camera::setWindowSize(w, h);
}

void DesktopLoop::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  onWindowSize();
}

void DesktopLoop::readEvents() {
  if (releasePending_) {
    pointerDown_ = false;
    releasePending_ = false;
  }
  if (backReleasePending_) {
    backHeld_ = false;
    backReleasePending_ = false;
  }
  bool pressedThisFrame = false;
  bool backPressedThisFrame = false;
  keys_.beginFrame();
  if (pads_) pads_->beginFrame();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && keys_.handle(e.key)) continue;
    if (pads_ && pads_->handle(e)) continue;
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) onWindowSize();
        // Shown again after it was hidden (a browser tab, a minimised window): the time
        // away is no game time.
        if (e.window.event == SDL_WINDOWEVENT_SHOWN) shownAgain_ = true;
        break;
      case SDL_KEYDOWN:
        if (KeyInput::isBack(e.key.keysym)) {
          backHeld_ = true;
          backPressedThisFrame = true;
        } else if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
          toggleFullscreen();
        }
        break;
      case SDL_KEYUP:
        if (KeyInput::isBack(e.key.keysym)) {
          if (backPressedThisFrame) {
            backReleasePending_ = true;
          } else {
            backHeld_ = false;
          }
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == kTouchMouseId) break;  // touches arrive as fingers
        pointerX_ = static_cast<float>(e.motion.x);
        pointerY_ = static_cast<float>(e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == kTouchMouseId || e.button.button != SDL_BUTTON_LEFT) break;
        pointerX_ = static_cast<float>(e.button.x);
        pointerY_ = static_cast<float>(e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          pointerDown_ = true;
          pressedThisFrame = true;
        } else if (pressedThisFrame) {
          releasePending_ = true;
        } else {
          pointerDown_ = false;
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // The first finger down is the primary pointer until it lifts.
        if (e.type == SDL_FINGERDOWN && finger_ == -1) finger_ = e.tfinger.fingerId;
        if (e.tfinger.fingerId != finger_) break;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        pointerX_ = e.tfinger.x * static_cast<float>(w);
        pointerY_ = e.tfinger.y * static_cast<float>(h);
        if (e.type == SDL_FINGERDOWN) {
          pointerDown_ = true;
          pressedThisFrame = true;
        } else if (e.type == SDL_FINGERUP) {
          finger_ = -1;
          if (pressedThisFrame) {
            releasePending_ = true;
          } else {
            pointerDown_ = false;
          }
        }
        break;
      }
      default:
        break;
    }
  }
  Input::setPointer({pointerX_, pointerY_}, pointerDown_);
  if (pads_) pads_->endFrame();
  Input::setBackKey(backHeld_ || (pads_ && pads_->backHeld()));
  // Game code hides the system pointer while it drags something (set in the last frame).
  if (Input::cursorVisible() != cursorShown_) {
    cursorShown_ = Input::cursorVisible();
    SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
  }
}

std::string DesktopLoop::shotPath(const char* label) const {
  return (std::filesystem::path(options_.screenshotDir) / (std::string("window_") + label + ".png")).string();
}

bool DesktopLoop::step() {
  if (!engine_ || closed_) return false;
  readEvents();
  if (closed_) return false;
  const uint64_t now = SDL_GetPerformanceCounter();
  float dt =
      static_cast<float>(static_cast<double>(now - lastTicks_) / static_cast<double>(SDL_GetPerformanceFrequency()));
  lastTicks_ = now;
  if (frames_ == 0 || shownAgain_) dt = 1.0f / 60.0f;
  shownAgain_ = false;
  dt = std::clamp(dt, 0.0f, kMaxFrameSeconds);
  const bool last = options_.maxFrames > 0 && frames_ + 1 >= options_.maxFrames;
  if (!options_.screenshotDir.empty() && (frames_ == 0 || last))
    presenter_->captureNext(shotPath(frames_ == 0 ? "first" : "last"));
  slowFrames_.frameStarts();
  engine_->frame(dt);
  ++frames_;
  if (frames_ == 1) Log::info("first frame presented after " + std::to_string(SDL_GetTicks()) + " ms");
  if (last || Application::quitRequested()) return false;
  // Pads start once the first frame is shown: starting SDL's controller support scans the
  // input devices, and the pads plugged in are announced by the next event poll anyway.
  if (!pads_) pads_ = std::make_unique<GamePad>();
  return true;
}

}  // namespace fb
