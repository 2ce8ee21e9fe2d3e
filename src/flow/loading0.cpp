/*
 * Runs the shared picture routine with a callback that ignores the count and one that loads the
 * menu directly, without reading GameManager::name.
 */
#include "flow/loading0.hpp"

#include "platform/core/scene_manager.hpp"

namespace fb {

void Loading0::Start() {
  startRoutine(wait_for_start(), "wait_for_start");
}

Routine Loading0::wait_for_start() {
  return showPicturesThen([](int32_t) {}, [] { SceneManager::get().load("MainMenu"); });
}

void Loading0::Describe(TypeBuilder<Loading0>& t) {
  describeFields(t);
  t.op("wait_for_start", &Loading0::wait_for_start);
}

FB_REGISTER_COMPONENT(Loading0)

}  // namespace fb
