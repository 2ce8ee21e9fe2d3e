/*
 * Tests the back key every frame and leaves the index check to loadPreviousScene.
 */
#include "flow/last_scene.hpp"

#include "flow/scene_order.hpp"
#include "platform/core/registry.hpp"
#include "platform/input/input.hpp"

namespace fb {

void LastScene::Update() {
  if (Input::backKeyHeld()) loadPreviousScene();
}

FB_REGISTER_COMPONENT(LastScene)

}  // namespace fb
