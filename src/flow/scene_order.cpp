#include "flow/scene_order.hpp"

#include "platform/core/scene_manager.hpp"

namespace fb {

bool loadPreviousScene() {
  auto& scenes = SceneManager::get();
  const int previous = scenes.current().buildIndex() - 1;
  // A back key is tested every frame it is held: asking for index -1 would only log.
  if (previous < 0) return false;
  return scenes.loadIndex(previous);
}

bool reloadCurrentScene() {
  auto& scenes = SceneManager::get();
  return scenes.loadIndex(scenes.current().buildIndex());
}

}  // namespace fb
