/*
 * Turns SDL controller events into NavKeys calls, a back-key state and rumble output. Each frame
 * runs beginFrame, then handle for the events, then endFrame: the first clears the per-frame
 * marks, the second updates buttons and the stored stick position, the last turns that position
 * into focus steps. All open pads share one set of button and stick state, so they act together as
 * a single pad.
 */
#include "platform/sdl/game_pad.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/log.hpp"

namespace fb {
namespace {

// B is not mapped here because button() deals with it first; a button without a mapping gives
// nullopt and is ignored.
std::optional<NavKey> navKeyOf(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return NavKey::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return NavKey::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return NavKey::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return NavKey::Right;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return NavKey::Next;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return NavKey::Previous;
    case SDL_CONTROLLER_BUTTON_A:
      return NavKey::Press;
    case SDL_CONTROLLER_BUTTON_START:
      return NavKey::Pause;
    default:
      return std::nullopt;
  }
}

// Sint16 reaches one further below zero than above, so -32768 / 32767 falls just under -1 and the
// clamp brings it back to -1.
float axisValue(Sint16 raw) {
  return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

GamePad::GamePad() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) {
    Log::debug(std::string("game pads: ") + SDL_GetError());
    return;
  }
  // Pads already plugged in are announced as added devices by the first event poll.
  Rumble::install(this);
}

GamePad::~GamePad() {
  // Rumble lets go of this object before its pads are closed, and the pads are closed before the
  // subsystem that owns them shuts down.
  Rumble::install(nullptr);
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePad::open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  // The device index only serves to open the pad; the instance id stays with it while connected,
  // so duplicates and removals are matched by that id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  for (SDL_GameController* open : pads_) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) {
      SDL_GameControllerClose(pad);  // already open: SDL counts each open
      return;
    }
  }
  const char* name = SDL_GameControllerName(pad);
  Log::info(std::string("game pad connected: ") + (name ? name : "unnamed"));
  pads_.push_back(pad);
}

void GamePad::close(SDL_JoystickID id) {
  auto gone = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
  });
  if (gone == pads_.end()) return;
  SDL_GameControllerClose(*gone);
  pads_.erase(gone);
  Log::info("game pad disconnected");
}

void GamePad::beginFrame() {
  downThisFrame_.reset();
  backTapped_ = false;
  backDownThisFrame_ = false;
}

void GamePad::button(SDL_GameControllerButton which, bool down) {
  if (which == SDL_CONTROLLER_BUTTON_B) {
    // A press and release in one frame leaves backHeld_ false, so backTapped_ keeps backHeld()
    // true until the next beginFrame.
    if (!down && backDownThisFrame_) backTapped_ = true;
    backHeld_ = down;
    backDownThisFrame_ = backDownThisFrame_ || down;
    return;
  }
  const std::optional<NavKey> key = navKeyOf(which);
  if (!key) return;
  const size_t i = static_cast<size_t>(*key);
  if (down) {
    NavKeys::set(*key, true);
    downThisFrame_.set(i);
  } else if (downThisFrame_.test(i)) {
    NavKeys::tap(*key);
  } else {
    NavKeys::set(*key, false);
  }
}

bool GamePad::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad, which is a device index; for a removed one it is an instance id.
      open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      close(e.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      button(static_cast<SDL_GameControllerButton>(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) axisX_ = axisValue(e.caxis.value);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) axisY_ = axisValue(e.caxis.value);
      return true;
    default:
      return false;
  }
}

void GamePad::endFrame() {
  const Uint64 now = SDL_GetTicks64();
  // Zero lastTicks_ marks the first call, which passes no elapsed time; later, 16 ms between calls
  // gives 0.016.
  const float deltaSeconds = lastTicks_ ? static_cast<float>(now - lastTicks_) / 1000.0f : 0.0f;
  lastTicks_ = now;
  if (const int x = stickX_.update(axisX_, deltaSeconds)) NavKeys::tap(x > 0 ? NavKey::Right : NavKey::Left);
  // SDL's stick y grows downwards.
  if (const int y = stickY_.update(axisY_, deltaSeconds)) NavKeys::tap(y > 0 ? NavKey::Down : NavKey::Up);
}

void GamePad::shake(float strength, uint32_t milliseconds) {
  // Clamping first keeps the product within Uint16: 0.5 gives 32767, and anything above 1 gives
  // 65535.
  const auto motor = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
  for (SDL_GameController* pad : pads_) SDL_GameControllerRumble(pad, motor, motor, milliseconds);
}

}  // namespace fb
