#pragma once
// GameManager: the one record of the run that outlives a scene. It lives in memory only,
// belongs to no scene, and starts from its initial values in every run. Scene scripts read
// and write its fields directly, through Instance(), at the moment they need them.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/math.hpp"

namespace fb {

template <class T>
class RecordBuilder;

class GameManager {
 public:
  /// The single record, created on first access.
  static GameManager& Instance();
  /// Names every field for scenario scripts ("set record", "expect record").
  static void Describe(RecordBuilder<GameManager>& r);

  int32_t topping = 0;
  int32_t topping_design = 0;
  int32_t background = 0;
  int32_t straw = 0;
  int32_t glass_design = 0;
  int32_t glass_num = 1;
  bool selected_mango = false;
  std::optional<std::string> name = std::string("MainMenu");
  std::optional<std::string> currentBoxName;
  std::optional<std::string> currentRibbonName;
  std::optional<std::string> sceneName;
  Vec2 oldPos{0, 0};
  int32_t questionCounter = 1;
  int32_t i = 0;
  std::optional<std::string> clickName;
  std::optional<std::string> knifeName;
  int32_t GameCounter = 0;
  int32_t GameScoreCounter = 0;
  int32_t LevelCounter = 1;

  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  /// Puts every field back to its initial value: a new run in the same process (tests).
  static void resetForTests();

 private:
  GameManager() = default;
  static inline GameManager* instance = nullptr;
};

}  // namespace fb
