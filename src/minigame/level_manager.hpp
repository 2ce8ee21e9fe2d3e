#pragma once
// LevelManager: the minigame scene's manager. When the scene starts it fades in from white,
// gives the thrown item the chosen sprite, picks the background of the chosen theme, brings
// hurdles and extra berries in from level 3 and shows the score beside the best of this
// device. At game over it fills the panel, keeps the best in the store under "best" (it only
// rises) and celebrates a new one. It holds the game-over flag and the scene references the
// board and the items use, and offers the ways out: the back key, restart, home, rating and
// more games.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

/// Store key of the best score of this device.
inline constexpr std::string_view kBestKey = "best";

class LevelManager : public Component {
 public:
  std::string moreGamesUrl;               // opened by More
  std::vector<Image> knives;              // sprites of the thrown item (at least 16)
  std::vector<Image> arrBg;               // 0 tropical, 1 cave, 2-4 moon, 5-7 space
  std::vector<Ref<Object>> hurdleNBerry;  // 8 obstacles and berries, inactive until level 3
  std::vector<Image> arrAllBoard;         // board sets of six from index 6: fragments 10-50, board
  Ref<Object> ExitPanel;                  // the game-over panel, inactive until game over
  Ref<Object> GP_load;                    // hidden at game over (the play HUD)
  Ref<Object> newBest;                    // on the panel, shown at game over with a new best
  bool isGameOver = false;                // set once by a collision; no throws while true

  void Start() override;
  /// The back key hands off to "Selection" in the first frame it is held.
  void Update() override;

  /// The play HUD's score, and beside it the best: the stored one, or this run's score
  /// once it passes that.
  void showScore();
  /// Game over: the panel comes up in place of the play HUD with the score, the stage, the
  /// berry total and the best. A score above the stored best is stored and celebrated
  /// (a burst and a sound); one that only equals it is not.
  void showGameOver();

  /// Score and level counter to 0, then "minigame" again, directly and asynchronously.
  void RestartGame();
  /// Hands off to "Selection" 0.5 s after the press.
  Routine Home();
  /// Opens the store app's page of this game.
  void Rate();
  /// Opens moreGamesUrl.
  void More();

  static void Describe(TypeBuilder<LevelManager>& t);

 private:
  void fadeIn();
  void dressItem();
  void themeBackground();
  void placeHurdles();
};

}  // namespace fb
