/*
 * Both functions work on the scene "loading". handOff stores the target before it asks for the
 * load, because the loading screen reads that name when it starts.
 */
#include "flow/scene_handoff.hpp"

#include "flow/game_manager.hpp"
#include "platform/core/scene_manager.hpp"

namespace fb {

void handOff(std::string_view target, LoadMode mode) {
  GameManager::Instance().name = std::string(target);
  auto& scenes = SceneManager::get();
  if (mode == LoadMode::Async) {
    scenes.loadAsync("loading");
  } else {
    scenes.load("loading");
  }
}

void prepareHandOff() {
  auto& scenes = SceneManager::get();
  if (scenes.preparing().empty()) scenes.prepare("loading");
}

}  // namespace fb
