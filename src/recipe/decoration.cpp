/*
 * Runs the scene in which a glass is dressed. Start launches a routine that shows the glass picked
 * earlier and slides the panel buttons in; the panel operations swap the open panel, and the
 * select operations apply a choice. Each select sets a sprite and stores its index in GameManager,
 * and three of them also set a flag in check1. Update polls those flags every frame, so the
 * choices may come in any order before the way on appears.
 */
#include "recipe/decoration.hpp"

#include "effects/choice_mark.hpp"
#include "flow/game_manager.hpp"
#include "flow/scene_handoff.hpp"
#include "platform/audio/audio_source.hpp"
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

constexpr int kSoundClick = 0;

// Panels under canvas.
constexpr int kToppingPanel = 0;
constexpr int kStickerPanel = 1;
constexpr int kStrawPanel = 2;
constexpr int kBackgroundPanel = 3;

using glass_layers::kPattern;
using glass_layers::kSticker;
using glass_layers::kStraw;
using glass_layers::kTopping;

// Flags of check1.
constexpr size_t kBackgroundChosen = 0;
constexpr size_t kStrawChosen = 1;
constexpr size_t kToppingChosen = 2;

// The four panel buttons share this x and rest in a column at y 2.02, 0.71, -0.64 and -1.99, about
// 1.3 units apart.
constexpr float kPanelButtonX = 2.479353f;
constexpr float kSlideSeconds = 1.0f;
constexpr Vec3 kStickerButtonIn{kPanelButtonX, -1.99f, 0};
constexpr Vec3 kNextIn{2.54f, 3.17f, 0};

}  // namespace

// glass_num indexes the scene object's children without a shift: 3 picks child 3, which is the
// third glass because the glasses start at child 1.
Object& decoration::chosenGlass() const {
  return object().child(GameManager::Instance().glass_num);
}

void decoration::playClick() const {
  soundAt(*sounds, kSoundClick).Play();
}

void decoration::Start() {
  startRoutine(StartRoutine(), "Start");
}

Routine decoration::StartRoutine() {
  Object& shown = chosenGlass();
  shown.setActive(true);
  spriteOf(shown.child(kPattern)).sprite = imageAt(glass_sticker_list, GameManager::Instance().glass_design);
  co_await wait(0.5f);

  // The delays count from the end of the 0.5 s wait, so the buttons set off about 1.0, 1.5 and 2.0
  // s into the routine and the last one rests at about 3.0 s.
  tweens::localMove(scene().require("background_btn"), {kPanelButtonX, 2.02042f, 0}, kSlideSeconds).delay(0.5f);
  tweens::localMove(scene().require("straw_btn"), {kPanelButtonX, 0.71f, 0}, kSlideSeconds).delay(1.0f);
  tweens::localMove(scene().require("topping_btn"), {kPanelButtonX, -0.64f, 0}, kSlideSeconds).delay(1.5f);
}

void decoration::Update() {
  // Started anew every frame while all three hold; the control comes to rest in place.
  if (check1[kBackgroundChosen] && check1[kStrawChosen] && check1[kToppingChosen]) {
    tweens::localMove(scene().require("next"), kNextIn, kSlideSeconds);
  }
  if (Input::backKeyHeld()) handOff("Selection", LoadMode::Immediate);
}

void decoration::close_all() {
  // Panels are found by child index, so these four must stay the canvas's first children, in the
  // order of the panel constants.
  for (int i = 0; i < 4; ++i) canvas->child(i).setActive(false);
}

Routine decoration::openPanel(int panel) {
  close_all();
  co_await wait(0.2f);
  canvas->child(panel).setActive(true);
}

// Not a coroutine itself: it hands back openPanel's routine, as the other three panel operations
// do.
Routine decoration::topping_panel() {
  return openPanel(kToppingPanel);
}

Routine decoration::sticker_panel() {
  return openPanel(kStickerPanel);
}

Routine decoration::straw_panel() {
  return openPanel(kStrawPanel);
}

Routine decoration::background_panel() {
  return openPanel(kBackgroundPanel);
}

// The image is looked up before anything is recorded, so an x outside the list leaves the flag,
// GameManager and the mark as they were. The other selects keep this order.
void decoration::background_select(int x) {
  playClick();
  spriteOf(object()).sprite = imageAt(background_list, x);
  check1[kBackgroundChosen] = true;
  GameManager::Instance().background = x;
  if (background_mark) background_mark->markChoice(x);
}

// Sets no flag in check1, so "next" can come in without a sticker.
void decoration::sticker_select(int x) {
  playClick();
  spriteOf(chosenGlass().child(kTopping).child(kSticker)).sprite = imageAt(sticker_list, x);
  GameManager::Instance().topping_design = x;
  if (sticker_mark) sticker_mark->markChoice(x);
}

void decoration::straw_select(int x) {
  playClick();
  spriteOf(chosenGlass().child(kStraw)).sprite = imageAt(straw_list, x);
  check1[kStrawChosen] = true;
  GameManager::Instance().straw = x;
  if (straw_mark) straw_mark->markChoice(x);
}

void decoration::topping_select(int x) {
  playClick();
  spriteOf(chosenGlass().child(kTopping)).sprite = imageAt(topping_list, x);
  // Started again with each topping choice; a tween begins at the current position, so a button
  // already in place stays there.
  tweens::localMove(scene().require("sticker_btn"), kStickerButtonIn, kSlideSeconds);
  check1[kToppingChosen] = true;
  GameManager::Instance().topping = x;
  if (topping_mark) topping_mark->markChoice(x);
}

Routine decoration::nxt() {
  co_await wait(0.5f);
  handOff("final", LoadMode::Async);
}

void decoration::Describe(TypeBuilder<decoration>& t) {
  t.field("canvas", &decoration::canvas)
      .field("sounds", &decoration::sounds)
      .field("glass_sticker_list", &decoration::glass_sticker_list)
      .field("background_list", &decoration::background_list)
      .field("sticker_list", &decoration::sticker_list)
      .field("straw_list", &decoration::straw_list)
      .field("topping_list", &decoration::topping_list)
      .field("background_mark", &decoration::background_mark)
      .field("sticker_mark", &decoration::sticker_mark)
      .field("straw_mark", &decoration::straw_mark)
      .field("topping_mark", &decoration::topping_mark)
      .op("close_all", &decoration::close_all)
      .op("topping_panel", &decoration::topping_panel)
      .op("sticker_panel", &decoration::sticker_panel)
      .op("straw_panel", &decoration::straw_panel)
      .op("background_panel", &decoration::background_panel)
      .op("background_select", &decoration::background_select)
      .op("sticker_select", &decoration::sticker_select)
      .op("straw_select", &decoration::straw_select)
      .op("topping_select", &decoration::topping_select)
      .op("nxt", &decoration::nxt);
}

FB_REGISTER_COMPONENT(decoration)

}  // namespace fb
