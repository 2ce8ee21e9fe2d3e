/*
 * Sets up the minigame scene in Start from two sources: the GameManager record (score, level,
 * chosen item, clicked theme) and the store (best, berry total, stage). Each setup step reads them
 * independently and writes into scene objects looked up by name, so those names must match the
 * scene. showScore only displays the best, while showGameOver is where it is raised in the store.
 * The ways out either reload "minigame" or hand off to "Selection"; the counters in the record
 * must be set before a reload, because the next Start reads them.
 */
#include "minigame/level_manager.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "flow/game_manager.hpp"
#include "flow/scene_handoff.hpp"
#include "minigame/item_picker.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/input/input.hpp"
#include "platform/lookup/scene_lookup.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/application.hpp"
#include "platform/services/links.hpp"
#include "platform/services/store.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {
namespace {

constexpr float kFadeInSeconds = 3;

// A half-open range of arrBg: {5, 8} draws entry 5, 6 or 7, and {0, 1} can only draw entry 0.
struct Theme {
  std::string_view button;  // name GetName records on the mode selection
  int first;                // first entry of arrBg for it
  int end;                  // one past its last entry
};
// Compared in this order; each match draws once.
constexpr std::array<Theme, 4> kThemes = {{
    {"tropical_btn", 0, 1},
    {"space_btn", 5, 8},
    {"cave_btn", 1, 2},
    {"moon_btn", 2, 5},
}};

// From this level on the board comes with hurdles and extra berries.
constexpr int kHurdleLevel = 3;
// Serves both as the number of draws and as the bound of each drawn index, so hurdleNBerry needs
// at least this many entries.
constexpr int kHurdleDraws = 8;
// Only the first sprites of knives are compared with the chosen name.
constexpr size_t kComparedKnives = 16;

void setText(const Scene& scene, std::string_view name, std::string value) {
  scene.require(name).require<TextLabel>().value = std::move(value);
}

// english holds "{n}" where the number goes; the label shows it in the language in use.
void setCounted(const Scene& scene, std::string_view name, std::string english, int number) {
  scene.require(name).require<TextLabel>().setCounted(std::move(english), number);
}

}  // namespace

void LevelManager::Start() {
  fadeIn();
  dressItem();
  themeBackground();
  placeHurdles();
  showScore();
}

// Shows the larger of the running score and the stored best without storing anything: with 12
// stored, a score of 9 shows "best 12" and a score of 15 shows "best 15".
void LevelManager::showScore() {
  const int32_t score = GameManager::Instance().GameScoreCounter;
  setText(scene(), "score_counter_text", std::to_string(score));
  setCounted(scene(), "best_counter_text", "best {n}", std::max(score, Store::get().getInt(kBestKey)));
}

void LevelManager::showGameOver() {
  ExitPanel->setActive(true);
  GP_load->setActive(false);
  const int32_t score = GameManager::Instance().GameScoreCounter;
  setText(scene(), "score_text", std::to_string(score));
  setCounted(scene(), "level_text", "stage {n}", Store::get().getInt("level"));
  // The picker's prices are in berries: the total stands beside them.
  setText(scene(), "berries_text", std::to_string(Store::get().getInt("coin")));
  // Raised before best_text is read back, so the label already shows a new record: with 12 stored
  // and a score of 15 it reads 15. The result also decides whether the celebration below runs.
  const bool rose = Store::get().raise(kBestKey, score);
  setText(scene(), "best_text", std::to_string(Store::get().getInt(kBestKey)));
  if (!rose) return;
  Log::debug("new best " + std::to_string(score));
  newBest->setActive(true);
  particlesOf(scene().require("best_burst")).Play();
  scene().require("s_best").require<AudioSource>().Play();
}

void LevelManager::fadeIn() {
  Object& fade = scene().require("camFade");
  // Tint and scale are set first, so the fade starts from full white whatever values the scene
  // object carries.
  spriteOf(fade).color = Color{1, 1, 1, 1};
  fade.setLocalScale({1, 1, 0});
  tweens::fade(fade, 0, kFadeInSeconds).ease(Ease::Linear);
}

void LevelManager::dressItem() {
  // Must come before knifeName is read: it copies a stored choice into the record, and a choice
  // already in the record wins over the stored one.
  restoreKnifeChoice(knives);
  const std::optional<std::string>& chosen = GameManager::Instance().knifeName;
  // With no choice the object keeps the sprite the scene gave it.
  if (!chosen) return;
  // Runs through every compared index even after a match, so knives must have 16 entries, and of
  // two sprites with the same stem the later one stays.
  for (size_t i = 0; i < kComparedKnives; ++i) {
    const Image& sprite = imageAt(knives, static_cast<long long>(i));
    if (sprite.stem() == *chosen) spriteOf(scene().require("object")).sprite = sprite;
  }
}

void LevelManager::themeBackground() {
  const std::optional<std::string>& clicked = GameManager::Instance().clickName;
  for (const Theme& theme : kThemes) {
    // With no clicked name, or one not in kThemes, the scene's own background stays.
    if (clicked && *clicked == theme.button) {
      spriteOf(scene().require("bg")).sprite = imageAt(arrBg, Random::Range(theme.first, theme.end));
    }
  }
}

void LevelManager::placeHurdles() {
  if (GameManager::Instance().LevelCounter < kHurdleLevel) return;
  // Draws with repetition, so between 1 and 8 different objects come on: 3, 3, 5, 0, 5, 1, 3, 0
  // switches on only 0, 1, 3 and 5. Nothing is switched off here, so the objects must start
  // inactive.
  for (int i = 0; i < kHurdleDraws; ++i) {
    const int drawn = Random::Range(0, kHurdleDraws);
    requireIndex(drawn, hurdleNBerry.size(), "hurdleNBerry");
    hurdleNBerry[static_cast<size_t>(drawn)]->setActive(true);
  }
}

void LevelManager::Update() {
  if (Input::backKeyHeld()) handOff("Selection", LoadMode::Immediate);
}

// Both counters are cleared before the load, so the new scene starts with score 0 and, at level 0,
// without hurdles. The chosen item and theme in the record are not touched.
void LevelManager::RestartGame() {
  GameManager::Instance().LevelCounter = 0;
  GameManager::Instance().GameScoreCounter = 0;
  SceneManager::get().loadAsync("minigame");
}

// A coroutine: the wait suspends only this routine, and frames go on running until the hand-off.
Routine LevelManager::Home() {
  co_await wait(0.5f);
  handOff("Selection", LoadMode::Async);
}

void LevelManager::Rate() {
  LinkOpener::get().open(buildLink("storeMarket", Application::identifier()));
}

void LevelManager::More() {
  LinkOpener::get().open(moreGamesUrl);
}

// The strings, not the C++ identifiers, name the members for the type registry, so renaming a
// member alone does not change its registered name.
void LevelManager::Describe(TypeBuilder<LevelManager>& t) {
  t.field("moreGamesUrl", &LevelManager::moreGamesUrl)
      .field("knives", &LevelManager::knives)
      .field("arrBg", &LevelManager::arrBg)
      .field("hurdleNBerry", &LevelManager::hurdleNBerry)
      .field("arrAllBoard", &LevelManager::arrAllBoard)
      .field("ExitPanel", &LevelManager::ExitPanel)
      .field("GP_load", &LevelManager::GP_load)
      .field("newBest", &LevelManager::newBest)
      .field("isGameOver", &LevelManager::isGameOver)
      .op("RestartGame", &LevelManager::RestartGame)
      .op("Home", &LevelManager::Home)
      .op("Rate", &LevelManager::Rate)
      .op("More", &LevelManager::More);
}

FB_REGISTER_COMPONENT(LevelManager)

}  // namespace fb
