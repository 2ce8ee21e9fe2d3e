// Several minutes of play with presses at random moments: the counters stay consistent with
// what the player saw happen, and nothing logs an error.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "minigame_fixture.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/store.hpp"

namespace fb {
namespace {

class MinigameLongRunTest : public test::MinigameTest {
 protected:
  std::string text(const char* name) { return object(name).require<TextLabel>().shown(); }
};

TEST_F(MinigameLongRunTest, RandomPressesForFiveMinutesKeepTheCountersConsistent) {
  // Fixed seeds keep the run repeatable, and the presses have a generator of their own so that
  // they take no draws from the game.
  Random::seed(20261224);
  std::mt19937 presses(7);
  std::uniform_int_distribution<int> gap(1, 40);  // frames between presses
  open("minigame");

  // Five minutes of 60 seconds at 60 frames, 18000 in all.
  const int kFrames = 5 * 60 * 60;
  int nextPress = gap(presses);
  int gameOverFrames = 0;
  int restarts = 0;
  int breaks = 0;
  int lastScore = 0;
  int lastLevel = 0;
  int lastCoin = 0;
  int levelCounterBase = GameManager::Instance().LevelCounter;
  int breaksAtRestart = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    // The pointer is down for one frame per press; a gap of 1 keeps it down on the following frame
    // too.
    const bool down = frame == nextPress;
    if (down) nextPress = frame + gap(presses);
    pointer({0, -4.2f, 0}, down);

    GameManager& record = GameManager::Instance();
    const int stage = Store::get().getInt("level");
    const int coin = Store::get().getInt("coin");
    ASSERT_GE(record.GameScoreCounter, lastScore) << frame;
    ASSERT_LE(record.GameScoreCounter, lastScore + 1) << "one throw per frame at most, frame " << frame;
    ASSERT_GE(coin, lastCoin) << frame;
    ASSERT_LE(stage, lastLevel + 1) << frame;
    breaks += stage - lastLevel;
    lastScore = record.GameScoreCounter;
    lastLevel = stage;
    lastCoin = coin;
    // The stored level carries on through restarts while the record's counter starts again from
    // zero. After a restart at stage 4, reaching stage 6 must give a LevelCounter of 2.
    ASSERT_EQ(record.LevelCounter, levelCounterBase + (stage - breaksAtRestart)) << frame;

    ASSERT_GE(board().knifeCounter, 0) << frame;
    ASSERT_LE(board().knifeCounter, 10) << frame;
    ASSERT_EQ(text("berry_counter_text"), std::to_string(coin)) << frame;
    if (object("hud").activeSelf()) {
      ASSERT_EQ(text("score_counter_text"), std::to_string(record.GameScoreCounter)) << frame;
    }
    if (level().isGameOver && object("game_over").activeSelf()) {
      ++gameOverFrames;
      // The panel's texts are compared once, on its first frame.
      if (gameOverFrames == 1) {
        ASSERT_EQ(text("score_text"), std::to_string(record.GameScoreCounter));
        ASSERT_EQ(text("level_text"), "stage " + std::to_string(stage));
      }
      // Half a second on the panel, then restart; the old scene stays until the new one
      // is built.
      if (gameOverFrames == 30) {
        // RestartGame zeroes the record's counters at once, so the expectations follow here;
        // berries and stored stage persist, so lastCoin and lastLevel stay. The old panel may
        // remain for some frames, but the frame count moves past 30, so no second restart follows.
        ++restarts;
        level().call("RestartGame");
        lastScore = 0;
        levelCounterBase = 0;
        breaksAtRestart = stage;
      }
    } else {
      gameOverFrames = 0;
    }
  }
  EXPECT_EQ(breaks, Store::get().getInt("level"));
  // Guards against a run in which nothing happens and the checks above hold trivially.
  EXPECT_GT(restarts, 5) << "the run should meet many game overs";
  EXPECT_GT(breaks, 0) << "and some broken boards";
  EXPECT_GT(Store::get().getInt("coin"), 0) << "and some cut berries";
  for (const std::string& line : Log::lines()) {
    EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    EXPECT_EQ(line.find("error"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace fb
