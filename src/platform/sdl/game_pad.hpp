#pragma once
// Game pads for the window, through SDL's game controller API: the D-pad and the left
// stick move the focus (the stick past its dead zone, repeating while held over), the
// shoulder buttons step through the controls as Tab and Shift+Tab do, A presses and holds, B is the back key, Start
// pauses. Pads plugged in while the game runs are opened when SDL announces them, and closed when they go. The pads'
// motors shake for Rumble's moments.
#include <SDL.h>

#include <bitset>
#include <vector>

#include "platform/input/nav_keys.hpp"
#include "platform/input/stick_repeat.hpp"
#include "platform/services/rumble.hpp"

namespace fb {

class GamePad : public RumbleMotor {
 public:
  /// Starts SDL's game controller part and opens the pads already plugged in.
  GamePad();
  ~GamePad() override;
  GamePad(const GamePad&) = delete;
  GamePad& operator=(const GamePad&) = delete;

  /// Called before the frame's events are read.
  void beginFrame();
  /// Takes a pad event; false when it is none.
  bool handle(const SDL_Event& e);
  /// After the events: the stick's steps for the time since the last call.
  void endFrame();
  /// Whether a pad's B holds the back key in this frame.
  bool backHeld() const { return backHeld_ || backTapped_; }

  void shake(float strength, uint32_t milliseconds) override;

 private:
  void open(int deviceIndex);
  void close(SDL_JoystickID id);
  void button(SDL_GameControllerButton button, bool down);

  bool started_ = false;
  std::vector<SDL_GameController*> pads_;
  std::bitset<kNavKeyCount> downThisFrame_;
  StickRepeat stickX_, stickY_;
  Uint64 lastTicks_ = 0;         // ms, at the last endFrame
  float axisX_ = 0, axisY_ = 0;  // the left stick, -1..1, y down as SDL gives it
  bool backHeld_ = false;
  bool backTapped_ = false;  // B went down and up within one frame
  bool backDownThisFrame_ = false;
};

}  // namespace fb
