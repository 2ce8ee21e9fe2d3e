/*
 * Keeps one shared input record that the setters overwrite and the queries read. Press and release
 * are not stored: they are derived by comparing down with wasDown. endFrame therefore has to run
 * after the readers of a frame and before the next setPointer.
 */
#include "platform/input/input.hpp"

#include "platform/core/object.hpp"
#include "platform/render/camera.hpp"

namespace fb {
namespace {

struct InputState {
  Vec2 pointer{0, 0};
  bool down = false;
  bool wasDown = false;
  bool back = false;
  bool cursorVisible = true;
  Ref<Object> pressed;
};

InputState& state() {
  static InputState s;
  return s;
}

}  // namespace

void Input::setPointer(Vec2 screen, bool down) {
  state().pointer = screen;
  state().down = down;
}

void Input::setBackKey(bool held) {
  state().back = held;
}
void Input::endFrame() {
  // Without this copy a held pointer would look newly pressed in every frame.
  state().wasDown = state().down;
}

void Input::reset() {
  state() = InputState{};
}

Vec2 Input::pointerScreen() {
  return state().pointer;
}
Vec3 Input::pointerWorld() {
  return Camera::screenToWorld({state().pointer.x, state().pointer.y, 0});
}
bool Input::pointerHeld() {
  return state().down;
}
bool Input::pointerWentDown() {
  // Beside the 9:16 view there is only backdrop: a press there is no press at all.
  return state().down && !state().wasDown && Camera::viewContains(pointerWorld());
}
bool Input::pointerWentUp() {
  // No view check here, unlike pointerWentDown: a drag let go outside the view must still end.
  return !state().down && state().wasDown;
}
bool Input::backKeyHeld() {
  return state().back;
}
Object* Input::pressedObject() {
  return state().pressed.get();
}
void Input::setPressedObject(Object* o) {
  state().pressed = Ref<Object>(o);
}
void Input::setCursorVisible(bool visible) {
  state().cursorVisible = visible;
}
bool Input::cursorVisible() {
  return state().cursorVisible;
}

}  // namespace fb
