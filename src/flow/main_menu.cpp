/*
 * Runs the menu's timed entrance beside the advert calls and turns its presses into a scene
 * hand-off or a store link. Awake loads the consent before it requests the banner and the rewarded
 * advert, and Start launches the routine that shows that banner.
 */
#include "flow/main_menu.hpp"

#include "flow/scene_handoff.hpp"
#include "platform/core/registry.hpp"
#include "platform/services/adverts.hpp"
#include "platform/services/application.hpp"
#include "platform/services/links.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {

void MainMenu::Awake() {
  Adverts& ads = Adverts::get();
  ads.loadConsent();
  ads.requestBanner();
  ads.requestRewarded();
}

void MainMenu::Start() {
  startRoutine(bringMenuIn(), "bringMenuIn");
  prepareHandOff();
}

Routine MainMenu::bringMenuIn() {
  Adverts::get().showBanner();
  co_await wait(0.5f);
  // Children go by index here and below, so reordering them in the scene would move or activate
  // the wrong ones.
  tweens::localMove(object().child(1), {-0.34f, -0.93f, 0}, 0.5f);
  co_await wait(1.5f);
  object().child(3).setActive(true);
  object().child(4).setActive(true);
}

Routine MainMenu::play() {
  co_await wait(0.5f);
  handOff("Selection", LoadMode::Immediate);
}

void MainMenu::rate() {
  LinkOpener::get().open(buildLink("storeApp", Application::identifier()));
}

void MainMenu::Describe(TypeBuilder<MainMenu>& t) {
  t.field("Particles", &MainMenu::Particles).op("play", &MainMenu::play).op("rate", &MainMenu::rate);
}

FB_REGISTER_COMPONENT(MainMenu)

}  // namespace fb
