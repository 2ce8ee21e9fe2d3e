/*
 * Takes the player through two choices and then pours the drink. Each choice is written to
 * GameManager and calls the confirm button in; confirm uses confirm_num to decide which step comes
 * next. After the second confirmation the jug moves to its waiting place, and call_pour starts the
 * timed pour sequence. That sequence reads glass_num again to find the glass to fill, and ends by
 * bringing in "next", which leads to nxt.
 */
#include "recipe/glass.hpp"

#include <array>

#include "effects/choice_mark.hpp"
#include "flow/game_manager.hpp"
#include "flow/scene_handoff.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/button.hpp"
#include "platform/input/input.hpp"
#include "platform/lookup/scene_lookup.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {
namespace {

constexpr int kSoundClick = 0;
constexpr int kGlassPanel = 0;
constexpr int kPatternPanel = 1;
constexpr int kDrink = 0;
constexpr int kPattern = 1;
constexpr int kStream = 2;

constexpr Vec3 kConfirmIn{-2.144f, 3.075f, 0};
constexpr Vec3 kConfirmOut{-4.9f, 3.075f, 0};
constexpr float kConfirmDelay = 1.0f;
constexpr float kSlideSeconds = 0.5f;

// The jug passes through these places in order: waiting after the second confirmation, pouring
// while tilted, then gone to the side once it is upright again.
constexpr Vec3 kJugWaiting{2.21f, 1.96f, 0};
constexpr Vec3 kJugPouring{1.42f, 2.6f, 0};
constexpr float kJugTilt = 65.72f;  // degrees, world
constexpr Vec3 kJugGone{7.08f, 0, 0};
constexpr float kStreamSeconds = 3.0f;
constexpr Vec3 kNextIn{2.38f, 3.88f, 0};

// Drink width by glass number 1 to 5: the narrower glasses hold a slimmer drink.
constexpr std::array<float, 5> kDrinkWidth = {1.0f, 0.97f, 1.0f, 0.92f, 0.97f};

}  // namespace

// Glass 4 reads element 3 and gives 0.92. Numbers such as 0 or 6 give -1, which pour rejects by
// its test for a positive width.
float glass::drinkWidth(int n) {
  if (n < 1 || n > static_cast<int>(kDrinkWidth.size())) return -1;
  return kDrinkWidth[static_cast<size_t>(n - 1)];
}

void glass::playClick() const {
  soundAt(*sounds, kSoundClick).Play();
}

// Both selections call this, so changing one's mind simply calls the button in again. It also
// undoes the disabling done by confirm, which is how the same button serves both steps.
void glass::callConfirmIn() {
  tweens::localMove(*confirm_btn, kConfirmIn, kSlideSeconds).delay(kConfirmDelay);
  // Pressable at once, before it arrives.
  confirm_btn->require<Button>().setInteractable(true);
}

void glass::Start() {
  canvas->setActive(true);
  canvas->child(kGlassPanel).setActive(true);
}

void glass::Update() {
  if (Input::backKeyHeld()) handOff("Selection", LoadMode::Immediate);
}

void glass::glass_select(int x) {
  playClick();
  // All five are hidden first, so a changed choice never leaves two glasses showing.
  for (int i = 1; i <= 5; ++i) object().child(i).setActive(false);
  GameManager::Instance().glass_num = x;
  object().child(x).setActive(true);
  callConfirmIn();
  if (glass_mark) glass_mark->markChoice(x);
}

void glass::design_select(int x) {
  playClick();
  // The pattern goes on the glass recorded by glass_select, so a glass must have been chosen
  // first. The confirm order guarantees this, as the pattern panel opens only after the first
  // confirmation.
  Object& chosen = object().child(GameManager::Instance().glass_num);
  spriteOf(chosen.child(kPattern)).sprite = imageAt(designs, x);
  callConfirmIn();
  GameManager::Instance().glass_design = x;
  if (design_mark) design_mark->markChoice(x);
}

Routine glass::confirm() {
  // Disabled before anything else, so a second press during the slide out cannot skip a step. The
  // next selection enables it again.
  confirm_btn->require<Button>().setInteractable(false);
  // confirm_num moves on before any wait: 1 becomes 2 and opens the patterns, 2 becomes 3 and lets
  // the jug come. At 3 the default case returns, so the jug is sent only once.
  switch (confirm_num) {
    case 1:
      confirm_num = 2;
      canvas->child(kGlassPanel).setActive(false);
      canvas->child(kPatternPanel).setActive(true);
      tweens::localMove(*confirm_btn, kConfirmOut, kSlideSeconds);
      co_return;
    case 2:
      confirm_num = 3;
      canvas->child(kPatternPanel).setActive(false);
      tweens::localMove(*confirm_btn, kConfirmOut, kSlideSeconds);
      canvas->setActive(false);
      co_await wait(0.2f);
      break;
    default:
      co_return;
  }
  tweens::localMove(*grinder, kJugWaiting, kSlideSeconds);
}

void glass::call_pour() {
  startRoutine(pour(), "pour");
}

// Every wait equals the length of the tweens started just before it, so each movement is finished
// when the next begins. Changing a tween's time means changing its wait too.
Routine glass::pour() {
  co_await wait(0.2f);

  tweens::localMove(*grinder, kJugPouring, 0.5f);
  tweens::rotate(*grinder, kJugTilt, 0.5f);
  co_await wait(0.5f);

  particlesOf(grinder->child(kStream)).Play();
  // The number is read here, after the tilt, and picks both the glass and its drink width. Glass
  // 2, for example, grows its drink to x scale 0.97.
  const int n = GameManager::Instance().glass_num;
  // A number outside 1 to 5 grows no drink; the stream still runs its full time.
  if (const float w = drinkWidth(n); w > 0) tweens::scale(object().child(n).child(kDrink), {w, 1, 0}, kStreamSeconds);
  co_await wait(kStreamSeconds);

  particlesOf(grinder->child(kStream)).Stop();
  co_await wait(0.5f);

  // The jug straightens and leaves at the same time; "next" waits until both are done.
  tweens::rotate(*grinder, 0, 0.5f);
  tweens::localMove(*grinder, kJugGone, 0.5f);
  co_await wait(0.5f);

  tweens::localMove(scene().require("next"), kNextIn, 0.5f);
}

Routine glass::nxt() {
  co_await wait(0.5f);
  handOff("decoration", LoadMode::Async);
}

void glass::Describe(TypeBuilder<glass>& t) {
  t.field("canvas", &glass::canvas)
      .field("confirm_btn", &glass::confirm_btn)
      .field("grinder", &glass::grinder)
      .field("sounds", &glass::sounds)
      .field("glasses", &glass::glasses)
      .field("designs", &glass::designs)
      .field("confirm_num", &glass::confirm_num)
      .field("glass_mark", &glass::glass_mark)
      .field("design_mark", &glass::design_mark)
      .op("glass_select", &glass::glass_select)
      .op("design_select", &glass::design_select)
      .op("confirm", &glass::confirm)
      .op("call_pour", &glass::call_pour)
      .op("pour", &glass::pour)
      .op("nxt", &glass::nxt);
}

FB_REGISTER_COMPONENT(glass)

}  // namespace fb
