// Helper's property-tween commands: mesh switch, scale and moves by object name.
#include "effects/helper.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {

void Helper::SetMeshRenderer(const std::string& g_name, bool flag) {
  guard("SetMeshRenderer", [&] { scene().require(g_name).require<SpriteRenderer>().setEnabled(flag); });
}

// The delays below are the tween's own: the object is found now, and the tween reads its
// start value when the delay is over (a delay of 0 starts it in this frame's tween phase).

void Helper::SetScale(const std::string& g_name, float scaleX, float scaleY, float time, float setDelay) {
  guard("SetScale", [&] { tweens::scale(scene().require(g_name), {scaleX, scaleY, 0}, time).delay(setDelay); });
}

void Helper::MoveObjectX(const std::string& name, float posX, float time, float delay) {
  guard("MoveObjectX", [&] { tweens::localMoveX(scene().require(name), posX, time).ease(Ease::Linear).delay(delay); });
}

void Helper::MoveObjectY(const std::string& name, float posX, float time, float delay) {
  // Moves along local x, exactly as MoveObjectX does.
  guard("MoveObjectY", [&] { tweens::localMoveX(scene().require(name), posX, time).ease(Ease::Linear).delay(delay); });
}

void Helper::MoveObject(const std::string& name, float posX, float posY, float time, float delay) {
  guard("MoveObject", [&] {
    tweens::localMove(scene().require(name), {posX, posY, 0}, time).ease(Ease::Linear).delay(delay);
  });
}

}  // namespace fb
