/*
 * Both modes wait half a second before handing off, while the back key does so at once. The
 * hand-off holds a single target, so the last call before the loading screen reads it decides
 * where the player goes.
 */
#include "flow/selection_scene.hpp"

#include "flow/scene_handoff.hpp"
#include "platform/core/registry.hpp"
#include "platform/input/input.hpp"

namespace fb {

void selection_scene::Start() {
  prepareHandOff();
}

void selection_scene::Update() {
  if (Input::backKeyHeld()) handOff("MainMenu", LoadMode::Immediate);
}

Routine selection_scene::main_game() {
  co_await wait(0.5f);
  handOff("fruit_selection", LoadMode::Immediate);
}

Routine selection_scene::knife_hit() {
  co_await wait(0.5f);
  handOff("minigame", LoadMode::Immediate);
}

void selection_scene::Describe(TypeBuilder<selection_scene>& t) {
  t.op("main_game", &selection_scene::main_game).op("knife_hit", &selection_scene::knife_hit);
}

FB_REGISTER_COMPONENT(selection_scene)

}  // namespace fb
