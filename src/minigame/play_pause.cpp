/*
 * Turns the menu's shown state into pause and resume sweeps over the scene's objects: Update
 * compares a fresh reading with held_ and calls holdTweens only when the two differ.
 */
#include "minigame/play_pause.hpp"

#include "flow/paused_menu.hpp"
#include "platform/argtween/argtweens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {

bool PlayPause::paused() const {
  const auto* pauseMenu = menu ? menu->get<Paused_Menu>() : nullptr;
  return pauseMenu && pauseMenu->menuShown();
}

void PlayPause::Update() {
  const bool hold = paused();
  if (hold == held_) return;
  held_ = hold;
  holdTweens(hold);
}

void PlayPause::holdTweens(bool hold) {
  const Object* keep = menu.get();
  scene().visit([&](Object& o) {
    // With menu empty, keep is null and no object is exempt; paused() is then false, so that sweep
    // resumes.
    if (keep && o.isWithin(*keep)) return true;
    if (hold) {
      tweens::pause(o);
      argtweens::pause(o);
    } else {
      tweens::resume(o);
      argtweens::resume(o);
    }
    return true;
  });
}

void PlayPause::Describe(TypeBuilder<PlayPause>& t) {
  t.field("menu", &PlayPause::menu);
}

FB_REGISTER_COMPONENT(PlayPause)

}  // namespace fb
