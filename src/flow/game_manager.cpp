/*
 * Keeps one process-wide record behind a static pointer and lists its fields by name. Instance
 * fills the pointer on first use, and resetForTests empties it so that the next Instance call
 * builds a fresh record.
 */
#include "flow/game_manager.hpp"

#include "platform/core/record_fields.hpp"

namespace fb {

GameManager& GameManager::Instance() {
  // There is no lock around this check, so the first access must not come from two threads at
  // once.
  if (!instance) instance = new GameManager();  // lives until the process ends
  return *instance;
}

void GameManager::Describe(RecordBuilder<GameManager>& r) {
  // The scenario table in game_record_access.cpp lists the fields separately, so a new field needs
  // an entry in both.
  r.field("topping", &GameManager::topping)
      .field("topping_design", &GameManager::topping_design)
      .field("background", &GameManager::background)
      .field("straw", &GameManager::straw)
      .field("glass_design", &GameManager::glass_design)
      .field("glass_num", &GameManager::glass_num)
      .field("selected_mango", &GameManager::selected_mango)
      .field("name", &GameManager::name)
      .field("currentBoxName", &GameManager::currentBoxName)
      .field("currentRibbonName", &GameManager::currentRibbonName)
      .field("sceneName", &GameManager::sceneName)
      .field("oldPos", &GameManager::oldPos)
      .field("questionCounter", &GameManager::questionCounter)
      .field("i", &GameManager::i)
      .field("clickName", &GameManager::clickName)
      .field("knifeName", &GameManager::knifeName)
      .field("GameCounter", &GameManager::GameCounter)
      .field("GameScoreCounter", &GameManager::GameScoreCounter)
      .field("LevelCounter", &GameManager::LevelCounter);
}

// References taken from Instance earlier are invalid after this call. Calling it before the first
// access is harmless, since deleting null does nothing.
void GameManager::resetForTests() {
  delete instance;
  instance = nullptr;
}

}  // namespace fb
