/*
 * Rebuilds the finished drink from the choices held in GameManager when the scene starts, then
 * polls each frame for two things: the check flag, which brings in the two controls, and the back
 * key. Those controls lead to again and home, which differ only in the scene they hand off to.
 */
#include "recipe/final.hpp"

#include "flow/game_manager.hpp"
#include "flow/scene_handoff.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/input.hpp"
#include "platform/lookup/scene_lookup.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tweens.hpp"
#include "recipe/glass_layers.hpp"

namespace fb {
namespace {

using glass_layers::kPattern;
using glass_layers::kSticker;
using glass_layers::kStraw;
using glass_layers::kTopping;

constexpr Vec3 kHomeIn{2.56f, 3.82f, 0};
constexpr Vec3 kReplyIn{2.56f, 2.61f, 0};

}  // namespace

void final::Start() {
  const GameManager& record = GameManager::Instance();
  // glass_num serves as the child index without a shift. Only this glass is switched on; the
  // others stay as the scene has them.
  Object& shown = object().child(record.glass_num);
  shown.setActive(true);
  spriteOf(shown.child(kPattern)).sprite = imageAt(glass_sticker_list, record.glass_design);
  spriteOf(shown.child(kTopping).child(kSticker)).sprite = imageAt(sticker_list, record.topping_design);
  spriteOf(shown.child(kStraw)).sprite = imageAt(straw_list, record.straw);
  spriteOf(shown.child(kTopping)).sprite = imageAt(topping_list, record.topping);
  // The background comes last, so a bad index in an earlier layer leaves it undressed too.
  spriteOf(object()).sprite = imageAt(background_list, record.background);
}

void final::Update() {
  // Clearing the flag in the same frame makes one release start the two slides once, instead of
  // restarting them every frame.
  if (check) {
    tweens::localMove(scene().require("home_btn"), kHomeIn, 1);
    tweens::localMove(scene().require("reply_btn"), kReplyIn, 1);
    check = false;
  }
  if (Input::backKeyHeld()) handOff("Selection", LoadMode::Immediate);
}

Routine final::again() {
  co_await wait(0.5f);
  handOff("fruit_selection", LoadMode::Async);
}

Routine final::home() {
  co_await wait(0.5f);
  handOff("Selection", LoadMode::Async);
}

void final::Describe(TypeBuilder<final>& t) {
  t.field("glass_sticker_list", &final::glass_sticker_list)
      .field("background_list", &final::background_list)
      .field("sticker_list", &final::sticker_list)
      .field("straw_list", &final::straw_list)
      .field("topping_list", &final::topping_list)
      .field("check", &final::check)
      .op("again", &final::again)
      .op("home", &final::home);
}

FB_REGISTER_COMPONENT(final)

}  // namespace fb
