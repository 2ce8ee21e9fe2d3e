/*
 * Runs a small sorting game whose state is select_mango, drawn once in Awake, and the three flags
 * of checker. StartRoutine brings the furniture in and shows the sign of the drawn fruit. Each tap
 * starts its own selection_check, which either signals a wrong piece or, after a delay, puts the
 * piece in the bowl and sets its flag. Update watches the flags and opens the bowl's button for
 * mix; mix ends by sliding in the arrow, which leads to nxt.
 */
#include "recipe/fruit_selection.hpp"

#include <array>
#include <string_view>

#include "flow/game_manager.hpp"
#include "flow/scene_handoff.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/button.hpp"
#include "platform/input/input.hpp"
#include "platform/lookup/scene_lookup.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {
namespace {

// Sounds by child index of `sounds`.
constexpr int kSoundWrong = 0;
constexpr int kSoundMixing = 1;
constexpr int kSoundSlideIn = 4;
// A wrong tap also shows: the tapped piece shakes briefly about where it lies (a shake
// returns to its rest, and a repeated one shakes about the same rest, so nothing drifts).
constexpr float kWrongShakeSeconds = 0.3f;
constexpr float kWrongShakeStrength = 0.08f;  // world units

// Children of the scene object.
constexpr int kMangoSign = 1;
constexpr int kPeachSign = 2;
constexpr int kLeftShelf = 3;
constexpr int kRightShelf = 4;
constexpr int kBowlStand = 5;
constexpr int kHint = 6;

// Children of the bowl.
constexpr int kMangoMix = 7;
constexpr int kPeachMix = 8;

// One row per tappable piece, tying its object name to what a correct tap changes. Both fruits
// share flags 0 to 2, which works because only rows of the drawn fruit can match in a round.
struct Piece {
  std::string_view name;
  bool mango;
  std::string_view effect;  // particle burst, found by name
  int bowlChild;            // shown in the bowl
  int flag;                 // element of checker
};
constexpr std::array<Piece, 6> kPieces = {{
    {"mango1", true, "mango_effect", 1, 0},
    {"mango2", true, "mango_effect", 2, 1},
    {"mango3", true, "mango_effect", 3, 2},
    {"peach1", false, "peach_effect", 4, 0},
    {"peach2", false, "peach_effect", 5, 1},
    {"peach3", false, "peach_effect", 6, 2},
}};

// Name and fruit must both match. With mango drawn, "mango2" gives its row, while "peach2" gives
// null just like an unknown name, so the caller treats both as wrong taps.
const Piece* findPiece(std::string_view name, bool mango) {
  for (const Piece& p : kPieces) {
    if (p.name == name && p.mango == mango) return &p;
  }
  return nullptr;
}

}  // namespace

// The draw has to be made before Start, since StartRoutine picks the sign from it and the making
// scene later reads the recorded copy to choose the bowl.
void Fruit_selection::Awake() {
  // Range(1, 3) excludes 3: 1 is mango, 2 is peach.
  select_mango = Random::Range(1, 3) == 1;
  GameManager::Instance().selected_mango = select_mango;
}

void Fruit_selection::Start() {
  startRoutine(StartRoutine(), "Start");
}

// The steps overlap: the stand starts at 0.2 s and moves for 1 s, the shelves start at 0.7 s while
// it is still moving, and the sign follows at 1.7 s, when the shelves have arrived.
Routine Fruit_selection::StartRoutine() {
  co_await wait(0.2f);
  tweens::localMove(object().child(kBowlStand), {0, -1.46f, 0}, 1).ease(Ease::InBounce);
  co_await wait(0.5f);
  tweens::localMove(object().child(kLeftShelf), {-1.56f, 2.71f, 0}, 1);
  tweens::localMove(object().child(kRightShelf), {1.51f, 2.71f, 0}, 1);
  soundAt(*sounds, kSoundSlideIn).Play();
  co_await wait(1.0f);
  tweens::localMove(object().child(select_mango ? kMangoSign : kPeachSign), {0, 0.57f, 0}, 0.5f).ease(Ease::OutBack);
}

void Fruit_selection::Update() {
  if (checker[0] && checker[1] && checker[2]) {
    checker[0] = false;  // so this fires once
    bowl1->require<Button>().setInteractable(true);
    object().child(kHint).setActive(true);
  }
  if (Input::backKeyHeld()) handOff("Selection", LoadMode::Immediate);
}

// Each tap gets a separate routine, so several pieces can be on their way to the bowl at the same
// time.
void Fruit_selection::call_selection(Object* obj) {
  startRoutine(selection_check(Ref<Object>(obj)), "selection_check");
}

Routine Fruit_selection::selection_check(Ref<Object> obj) {
  const Piece* piece = findPiece(obj->name(), select_mango);
  if (!piece) {
    soundAt(*sounds, kSoundWrong).Play();
    tweens::shakePosition(*obj, kWrongShakeSeconds, kWrongShakeStrength);
    co_return;
  }
  // The tapped piece disappears before the wait, but it counts only once it shows in the bowl 1.2
  // s later. Setting the flag earlier would let Update enable mixing with a piece still absent.
  obj->setActive(false);
  particlesOf(scene().require(piece->effect)).Play();
  co_await wait(1.2f);
  bowl1->child(piece->bowlChild).setActive(true);
  checker[static_cast<size_t>(piece->flag)] = true;
}

// Hides the hint first, since the player has now followed it. The pieces shrink while the mix of
// the drawn fruit grows in their place.
Routine Fruit_selection::mix() {
  object().child(kHint).setActive(false);
  co_await wait(0.2f);

  particlesOf(scene().require("mixing_effect")).Play();
  soundAt(*sounds, kSoundMixing).Play();
  // Bowl children 1 to 3 are mango pieces and 4 to 6 peach pieces, so a peach round starts at 4
  // and shrinks 4, 5 and 6.
  const int first = select_mango ? 1 : 4;
  for (int i = first; i < first + 3; ++i) tweens::scale(bowl1->child(i), {0, 0, 0}, 2);
  tweens::scale(bowl1->child(select_mango ? kMangoMix : kPeachMix), {1, 1, 0}, 2);
  // Matches the 2 s of the scale tweens, so sound and particles stop as the mix reaches full size.
  co_await wait(2.0f);

  soundAt(*sounds, kSoundMixing).Stop();
  particlesOf(scene().require("mixing_effect")).Stop();
  tweens::localMoveX(scene().require("arrow"), 2.44f, 1);
}

Routine Fruit_selection::nxt() {
  co_await wait(0.5f);
  handOff("making", LoadMode::Async);
}

void Fruit_selection::Describe(TypeBuilder<Fruit_selection>& t) {
  t.field("bowl1", &Fruit_selection::bowl1)
      .field("sounds", &Fruit_selection::sounds)
      .field("select_mango", &Fruit_selection::select_mango)
      .op("call_selection", &Fruit_selection::call_selection)
      .op("mix", &Fruit_selection::mix)
      .op("nxt", &Fruit_selection::nxt);
}

FB_REGISTER_COMPONENT(Fruit_selection)

}  // namespace fb
