/*
 * Turns the back and pause keys into a press of the shown panel's close button. A modal panel is
 * looked for first, then a picker, and the button is pressed only while active and enabled.
 * backTaken_ carries a handled back key across frames until its release.
 */
#include "platform/input/panel_keys.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/input/button.hpp"
#include "platform/input/input.hpp"
#include "platform/input/nav_keys.hpp"
#include "platform/input/pointer_dispatch.hpp"

namespace fb {
namespace {

void pressClose(Object& panel) {
  Object* control = panel.findInChildren(panel.closeWith());
  Button* button = control ? control->get<Button>() : nullptr;
  if (!button || !button->isActiveAndEnabled()) return;  // closing already, or no button
  Log::debug("close " + panel.path() + " with " + control->path());
  button->press();
}

}  // namespace

PanelKeys& PanelKeys::get() {
  static PanelKeys k;
  return k;
}

void PanelKeys::reset() {
  backTaken_ = false;
}

Object* PanelKeys::closablePanel() {
  // A modal panel without a close control ends the search here, so a picker shown along with it is
  // not closed.
  if (Object* modal = PointerDispatch::shownPanel()) return modal->closeWith().empty() ? nullptr : modal;
  return shownPicker();
}

Object* PanelKeys::shownPicker() {
  Object* found = nullptr;
  auto visitor = [&](Object& o) {
    if (!o.modal() && !o.closeWith().empty() && PointerDispatch::shown(o)) found = &o;
    return found == nullptr;
  };
  if (Scene* s = SceneManager::get().currentOrNull()) s->visit(visitor);
  return found;
}

void PanelKeys::run(float) {
  const bool back = Input::backKeyHeld();
  if (!back) backTaken_ = false;
  if (back && !backTaken_) {
    if (Object* panel = closablePanel()) {
      pressClose(*panel);
      // Set even if the button was not pressed; one hold thus acts on at most one panel.
      backTaken_ = true;
    }
  }
  // Repeated in each frame of the hold, as the panel may be gone before the key is let go.
  if (backTaken_) Input::setBackKey(false);
  // The pause key shuts the pause panel it opened; only a modal panel, as a picker is no pause.
  if (NavKeys::wentDown(NavKey::Pause)) {
    if (Object* panel = closablePanel(); panel && panel->modal()) pressClose(*panel);
  }
}

}  // namespace fb
