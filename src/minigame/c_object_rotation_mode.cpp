#include "minigame/c_object_rotation_mode.hpp"

#include <array>
#include <string>
#include <string_view>

#include "flow/game_manager.hpp"
#include "minigame/level_manager.hpp"
#include "platform/core/field_traits.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/lookup/scene_lookup.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/store.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {
namespace {

// Fragments in the order of their sprites within a board set; "c_obj" takes entry 5.
constexpr std::array<std::string_view, 5> kFragments = {"10", "20", "30", "40", "50"};
constexpr std::array<std::string_view, 5> kSecondSet = {"10.0", "20.0", "30.0", "40.0", "50.0"};
constexpr int kSpritesPerSet = 6;

// Levels (LevelCounter of the record) at which the board changes its ways.
constexpr int kBoosterLevel = 4;
constexpr int kBooster2Level = 6;
constexpr int kRandomTurnLevel = 6;

// Rest positions of the berry halves, local to their parent.
constexpr Vec3 kHalf1Rest{-0.208f, 0, 0};
constexpr Vec3 kHalf2Rest{0, 0, 0};

}  // namespace

void c_object_rotation_mode::Start() {
  knifeCounter = Random::Range(5, 11);
  dressBoard();
  scene().require("berry_counter_text").require<TextLabel>().value = std::to_string(Store::get().getInt("coin"));
  RotateLeft();
  // Last: a missing booster ends the set-up here, with the board already turning.
  playBoosters();
}

void c_object_rotation_mode::dressBoard() {
  const long long b = static_cast<long long>(kSpritesPerSet) * Random::Range(1, 15);
  const std::vector<Image>& boards = scene().require<LevelManager>().arrAllBoard;
  for (size_t i = 0; i < kSecondSet.size(); ++i) {
    spriteOf(scene().require(kSecondSet[i])).sprite = imageAt(boards, b + static_cast<long long>(i));
  }
  for (size_t i = 0; i < kFragments.size(); ++i) {
    spriteOf(scene().require(kFragments[i])).sprite = imageAt(boards, b + static_cast<long long>(i));
  }
  spriteOf(scene().require("c_obj")).sprite = imageAt(boards, b + 5);
}

void c_object_rotation_mode::playBoosters() {
  const int level = GameManager::Instance().LevelCounter;
  if (level == kBoosterLevel) particlesOf(scene().require("booster")).Play();
  if (level == kBooster2Level) particlesOf(scene().require("booster2")).Play();
}

void c_object_rotation_mode::resetValues() {
  loopCounter = 1;
  if (GameManager::Instance().LevelCounter >= kRandomTurnLevel) {
    time = Random::Range(1.0f, 4.0f);
    angle = angles[static_cast<size_t>(Random::Range(0, static_cast<int>(angles.size())))];
    Log::debug("time " + showFloat(time));
    Log::debug("Angle  " + showFloat(angle));
    return;
  }
  time = Random::Range(2.0f, 5.0f);
  angle = 360;
}

void c_object_rotation_mode::RotateLeft() {
  resetValues();
  // Direct: the angle runs as a plain number from the current one read in [0, 360), so a
  // turn to 360 is always a full turn forwards and a turn to -270 runs backwards.
  tweens::rotate(object(), angle, time, RotateMode::Direct)
      .ease(Ease::Linear)
      .loops(loopCounter, LoopType::Incremental)
      .onComplete(*this, "RotateLeft", [this] { RotateLeft(); });
}

// Each half is looked up where a step first needs it, so a missing "_b2" ends the cut (or
// the rest) after "_b1" has had its part.
void c_object_rotation_mode::berryAnimation() {
  Object& half1 = scene().require("_b1");
  half1.setLocalScale({1.5f, 1.5f, 0});
  Object& half2 = scene().require("_b2");
  half2.setLocalScale({1.5f, 1.5f, 0});
  tweens::localJump(half1, {2, -5, 0}, 3, 1, 1);
  tweens::localJump(half2, {-2, -5, 0}, 4, 1, 1);
  startRoutine(bery_wait(), "bery_wait");
}

Routine c_object_rotation_mode::bery_wait() {
  co_await wait(1.0f);
  // The jumps end in this frame's tween phase, after this step: stopped here, they cannot
  // write their last point over the rest positions.
  Object& half1 = scene().require("_b1");
  tweens::kill(half1);
  half1.setLocalPosition(kHalf1Rest);
  Object& half2 = scene().require("_b2");
  tweens::kill(half2);
  half2.setLocalPosition(kHalf2Rest);
  half1.setLocalScale({0, 0, 0});
  half2.setLocalScale({0, 0, 0});
}

void c_object_rotation_mode::Describe(TypeBuilder<c_object_rotation_mode>& t) {
  t.field("knifeCounter", &c_object_rotation_mode::knifeCounter)
      .field("time", &c_object_rotation_mode::time)
      .field("angle", &c_object_rotation_mode::angle)
      .op("berryAnimation", &c_object_rotation_mode::berryAnimation);
}

FB_REGISTER_COMPONENT(c_object_rotation_mode)

}  // namespace fb
