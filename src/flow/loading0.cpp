#include "flow/loading0.hpp"

#include "platform/core/scene_manager.hpp"

namespace fb {

void Loading0::Start() {
  startRoutine(wait_for_start(), "wait_for_start");
}

Routine Loading0::wait_for_start() {
  co_await wait(1);
  showPicture(0);
  co_await wait(1);
  showPicture(1);
  co_await wait(1);
  showPicture(2);
  countScreen();
  co_await wait(0.5f);
  SceneManager::get().load("MainMenu");
}

void Loading0::Describe(TypeBuilder<Loading0>& t) {
  describeFields(t);
  t.op("wait_for_start", &Loading0::wait_for_start);
}

FB_REGISTER_COMPONENT(Loading0)

}  // namespace fb
