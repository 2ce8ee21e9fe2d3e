#include "flow/loading.hpp"

#include "flow/game_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/services/adverts.hpp"

namespace fb {

void Loading::Start() {
  startRoutine(wait_for_start(), "wait_for_start");
  // The screen's 3.5 s read the next scene and make its pictures, so entering it is quick.
  const auto& target = GameManager::Instance().name;
  if (target && SceneManager::get().manifest().knows(*target)) SceneManager::get().prepare(*target);
  // Asked on every visit, so that an advert can be ready by the time the routine shows it.
  Adverts::get().requestInterstitial();
}

Routine Loading::wait_for_start() {
  // Every second screen shows the interstitial asked for at the start.
  return showPicturesThen(
      [](int32_t count) {
        if (count % 2 == 0) Adverts::get().showInterstitial();
      },
      openTarget);
}

void Loading::openTarget() {
  const auto& target = GameManager::Instance().name;
  auto& scenes = SceneManager::get();
  if (target && scenes.manifest().knows(*target)) {
    scenes.load(*target);
    return;
  }
  // Nothing upstream checks the name, so a wrong one must not strand the player here.
  Log::error("loading: no scene named \"" + target.value_or("") + "\"; opening \"MainMenu\" instead");
  scenes.load("MainMenu");
}

void Loading::Describe(TypeBuilder<Loading>& t) {
  describeFields(t);
  t.op("wait_for_start", &Loading::wait_for_start);
}

FB_REGISTER_COMPONENT(Loading)

}  // namespace fb
