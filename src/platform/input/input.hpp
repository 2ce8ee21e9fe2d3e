#pragma once
// Input state of the current frame, written by the backend (window or scenario driver)
// before the frame runs, read by components and the engine's input phase.
#include "platform/core/math.hpp"

namespace fb {

class Object;

class Input {
 public:
  // Backend side. Positions are window pixels.
  static void setPointer(Vec2 screen, bool down);
  static void setBackKey(bool held);
  /// Called by the engine at the end of the input phase.
  static void endFrame();
  static void reset();

  // Game side.
  /// The primary pointer in window pixels.
  static Vec2 pointerScreen();
  /// The primary pointer in world units.
  static Vec3 pointerWorld();
  static bool pointerHeld();
  /// Whether the primary pointer went down in this frame, inside the 9:16 view (a press
  /// beside it, in a window of another shape, is not one).
  static bool pointerWentDown();
  static bool pointerWentUp();
  /// Whether the back key (Escape, the device's back button) is held in this frame.
  static bool backKeyHeld();

  /// The object under the pointer at the press, while the pointer is held.
  static Object* pressedObject();
  static void setPressedObject(Object* o);
  /// Shown or hidden system pointer (Drag hides it while dragging).
  static void setCursorVisible(bool visible);
  static bool cursorVisible();
};

}  // namespace fb
