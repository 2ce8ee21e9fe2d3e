#include "flow/game_manager.hpp"

namespace fb {

GameManager& GameManager::Instance() {
  if (!instance) instance = new GameManager();  // lives until the process ends
  return *instance;
}

void GameManager::resetForTests() {
  delete instance;
  instance = nullptr;
}

}  // namespace fb
