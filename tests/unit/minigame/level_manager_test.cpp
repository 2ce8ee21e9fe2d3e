/*
 * Checks what the level manager sets up when the minigame opens, and what it does at game over, on
 * restart and on leaving. The tests write the game record and the store first, because the scene
 * reads them while opening, and queue forced random draws in the order in which the set-up
 * consumes them. The board's item count is drawn after the theme and hurdle draws, so a wrong
 * count reveals that an earlier step took too many or too few. Cases that open the scene
 * repeatedly reset the scene manager in between.
 */
#include "minigame/level_manager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "minigame/item_picker.hpp"
#include "minigame_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/math.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/application.hpp"
#include "platform/services/links.hpp"
#include "platform/services/store.hpp"

namespace fb {
namespace {

class LevelManagerTest : public test::MinigameTest {
 protected:
  // Returns a reference to the renderer's own sprite, so use it before the scene is replaced.
  const Image& spriteOf(const char* name) { return object(name).require<SpriteRenderer>().sprite; }
};

struct ThemeCase {
  std::optional<std::string> clickName;
  double draw;  // the theme's draw, when there is one
  int entry;    // expected entry of arrBg; -1: the scene's own sprite
};

// Names the case in the test list.
void PrintTo(const ThemeCase& c, std::ostream* os) {
  *os << (c.clickName ? *c.clickName : std::string("no theme")) << " draw " << c.draw;
}

class LevelManagerThemeTest : public LevelManagerTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(LevelManagerThemeTest, PicksTheBackgroundOfTheTheme) {
  const ThemeCase c = GetParam();
  // Set before opening, since the background is chosen during set-up.
  GameManager::Instance().clickName = c.clickName;
  // Without a theme no draw is made: the first forced draw goes to the board's count.
  if (c.entry >= 0) Random::force(c.draw);
  openWith({countDraw(9)});
  // Shows that a known theme takes exactly one draw, even when it has a single background. If the
  // tropical theme took none, its 0.99 would reach the count and give 10 instead of 9.
  EXPECT_EQ(board().knifeCounter, 9);
  if (c.entry >= 0) {
    EXPECT_EQ(spriteOf("bg"), level().arrBg[static_cast<size_t>(c.entry)]);
  } else {
    EXPECT_EQ(spriteOf("bg").path(), "minigame/bg_tropical");
  }
}

// The moon theme spreads its draw over entries 2 to 4 and space over 5 to 7, so 0.0 and 0.99 reach
// the first and last of each. The final three cases keep the scene's own sprite: no name, a name
// that is no theme, and one that differs only in its capital letter.
INSTANTIATE_TEST_SUITE_P(Themes, LevelManagerThemeTest,
                         ::testing::Values(ThemeCase{"tropical_btn", 0.99, 0}, ThemeCase{"cave_btn", 0.5, 1},
                                           ThemeCase{"moon_btn", 0.0, 2}, ThemeCase{"moon_btn", 0.5, 3},
                                           ThemeCase{"moon_btn", 0.99, 4}, ThemeCase{"space_btn", 0.0, 5},
                                           ThemeCase{"space_btn", 0.99, 7}, ThemeCase{std::nullopt, 0, -1},
                                           ThemeCase{"drink_card", 0, -1}, ThemeCase{"Moon_btn", 0, -1}));

TEST_F(LevelManagerTest, FadesInFromWhiteOverThreeSeconds) {
  open("minigame");
  // The tolerance allows for the little that may have faded while the scene opened; the end of the
  // fade is compared exactly.
  EXPECT_NEAR(colorOf("camFade").a, 1, 0.02f);
  frames(framesFor(1.5f));
  EXPECT_NEAR(colorOf("camFade").a, 0.5f, 0.02f);
  frames(framesFor(1.5f));
  EXPECT_EQ(colorOf("camFade").a, 0);
}

struct HurdleCase {
  int level;
  std::vector<int> drawn;  // indices of hurdleNBerry, 8 of them
  std::vector<bool> active;
};

// Names the case in the test list.
void PrintTo(const HurdleCase& c, std::ostream* os) {
  *os << "level " << c.level << " draws";
  for (int i : c.drawn) *os << " " << i;
}

class LevelManagerHurdleTest : public LevelManagerTest, public ::testing::WithParamInterface<HurdleCase> {};

TEST_P(LevelManagerHurdleTest, FromLevelThreeEightDrawsBringHurdlesAndBerriesIn) {
  const HurdleCase c = GetParam();
  GameManager::Instance().LevelCounter = c.level;
  // Aims at the middle of each eighth to stay clear of rounding: index 3 gives 0.4375, and eight
  // times that is 3.5, which truncates to 3.
  for (int i : c.drawn) Random::force((i + 0.5) / 8.0);
  openWith({countDraw(6)});
  if (c.level < 3) {
    // Without hurdle draws the count takes the first queued value instead of its own. In this case
    // that is 0.0625, which yields 5, while the draw meant for the count would yield 6.
    EXPECT_EQ(board().knifeCounter, 5) << "no hurdle draws below level 3";
  } else {
    EXPECT_EQ(board().knifeCounter, 6);
  }
  ASSERT_EQ(level().hurdleNBerry.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(level().hurdleNBerry[i]->activeSelf(), c.active[i]) << i;
}

// Draws may repeat, and a repeat leaves the object on: eight draws of 6 switch on index 6 alone,
// and 0, 7, 0, 7, 3, 3, 0, 7 switch on just 0, 3 and 7.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelManagerHurdleTest,
    ::testing::Values(HurdleCase{2, {0, 1, 2, 3, 4, 5, 6, 7}, {false, false, false, false, false, false, false, false}},
                      HurdleCase{3, {0, 1, 2, 3, 4, 5, 6, 7}, {true, true, true, true, true, true, true, true}},
                      HurdleCase{5, {6, 6, 6, 6, 6, 6, 6, 6}, {false, false, false, false, false, false, true, false}},
                      HurdleCase{9, {0, 7, 0, 7, 3, 3, 0, 7}, {true, false, false, true, false, false, false, true}}));

TEST_F(LevelManagerTest, TheChosenItemNameGivesTheItemItsSprite) {
  GameManager::Instance().knifeName = "skewer_green";
  open("minigame");
  EXPECT_EQ(spriteOf("object").path(), "minigame/skewer_green");
  SceneManager::get().reset();

  // A name that matches no item falls back to the first item's sprite.
  GameManager::Instance().knifeName = "no_such_item";
  open("minigame");
  EXPECT_EQ(spriteOf("object").path(), "minigame/dart_orange");
  SceneManager::get().reset();

  // A new run: the record has no name, the store has the last choice.
  GameManager::resetForTests();
  // Counted from one, so 14 means the item at index 13.
  Store::get().setInt(kKnifeKey, 14);
  open("minigame");
  EXPECT_EQ(GameManager::Instance().knifeName, "blade_pink");
  EXPECT_EQ(spriteOf("object").path(), "minigame/blade_pink");
}

TEST_F(LevelManagerTest, ShowsTheScoreOfTheRecord) {
  GameManager::Instance().GameScoreCounter = 23;
  open("minigame");
  EXPECT_EQ(object("score_counter_text").require<TextLabel>().shown(), "23");
}

// The best beside the score is the stored one until this run's score passes it. At game
// over only a score above the stored best is stored and celebrated.
TEST_F(LevelManagerTest, TheBestRisesOnlyAboveTheStoredOneAndOnlyThenIsCelebrated) {
  struct Case {
    int stored;
    int score;
    std::string shownInPlay;
    bool celebrated;
    int kept;
  };
  // The rows cover no stored best, a score below it, an equal score and one just above. Equality
  // counts as no new best, so 12 against 12 is neither stored nor celebrated.
  const Case cases[] = {
      {0, 3, "best 3", true, 3},
      {12, 5, "best 12", false, 12},
      {12, 12, "best 12", false, 12},
      {12, 13, "best 13", true, 13},
  };
  for (const Case& c : cases) {
    Store::get().setInt(kBestKey, c.stored);
    GameManager::Instance().GameScoreCounter = c.score;
    open("minigame");
    EXPECT_EQ(object("best_counter_text").require<TextLabel>().shown(), c.shownInPlay) << c.score;
    level().showGameOver();
    EXPECT_EQ(Store::get().getInt(kBestKey), c.kept) << c.score;
    EXPECT_EQ(object("best_text").require<TextLabel>().shown(), std::to_string(c.kept)) << c.score;
    EXPECT_EQ(object("new_best").activeSelf(), c.celebrated) << c.score;
    EXPECT_EQ(object("s_best").require<AudioSource>().isPlaying(), c.celebrated) << c.score;
    // The burst needs a frame to emit before its particles can be counted.
    frames(1);
    EXPECT_EQ(!object("best_burst").require<ParticleSystem>().particles().empty(), c.celebrated) << c.score;
    SceneManager::get().reset();
  }
}

// Hurdles and berries share the board's rim: none of them may stand on another, or a berry
// could never be cut without hitting the hurdle on it.
TEST_F(LevelManagerTest, NoHurdleStandsOnABerryOfTheRim) {
  open("minigame");
  std::vector<const Object*> hurdles, berries;
  // Collected whether active or not, since draws decide which of them appear in play.
  for (const auto& child : object("c_obj").children()) {
    if (child->name().starts_with("hurdle")) hurdles.push_back(child.get());
    if (child->tag() == "coin") berries.push_back(child.get());
  }
  // Without these counts a renamed hurdle or a lost tag would leave the loops below empty and the
  // test would pass unnoticed.
  ASSERT_EQ(hurdles.size(), 4u);
  ASSERT_EQ(berries.size(), 6u);
  constexpr float kMinDegrees = 20;
  // Local positions give the angle around the board's centre, so the board's current turn does not
  // matter.
  auto angle = [](const Object& o) {
    const Vec3 p = o.localPosition();
    return std::atan2(p.y, p.x) * 180.0f / 3.14159265f;
  };
  for (const Object* h : hurdles) {
    for (const Object* b : berries) {
      // The difference must wrap around: 170 and -170 degrees are 20 apart, not 340.
      EXPECT_GE(std::fabs(shortestDegrees(angle(*h), angle(*b))), kMinDegrees) << h->name() << " and " << b->name();
    }
  }
}

TEST_F(LevelManagerTest, RestartClearsTheCountersAndOpensTheMinigameDirectly) {
  GameManager::Instance().GameScoreCounter = 17;
  GameManager::Instance().LevelCounter = 7;
  open("minigame");
  ASSERT_TRUE(level().call("RestartGame"));
  EXPECT_EQ(GameManager::Instance().GameScoreCounter, 0);
  EXPECT_EQ(GameManager::Instance().LevelCounter, 0);
  // Marks the old scene. The new one has the same name, so only the return of a different address
  // shows that it was rebuilt.
  level().moreGamesUrl = "old scene";
  const int n = framesUntil([&] { return scene().find<LevelManager>()->moreGamesUrl != "old scene"; }, 10);
  EXPECT_GT(n, 0);
  EXPECT_EQ(scene().name(), "minigame");
}

TEST_F(LevelManagerTest, HomeAndTheBackKeyLeaveThroughTheLoadingScreen) {
  open("minigame");
  ASSERT_TRUE(level().call("Home"));
  // Stops one frame short of the half-second delay, to pin down the exact frame on which the
  // record's name changes.
  frames(framesFor(0.5f) - 1);
  EXPECT_EQ(GameManager::Instance().name, "MainMenu");
  frames(1);
  EXPECT_EQ(GameManager::Instance().name, "Selection");
  frames(3);
  EXPECT_EQ(scene().name(), "loading");

  open("minigame");
  // Overwrites the "Selection" left by the first half, so that the check below can only pass
  // through the back key, which acts without the delay.
  GameManager::Instance().name = "minigame";
  Input::setBackKey(true);
  frames(1);
  Input::setBackKey(false);
  EXPECT_EQ(GameManager::Instance().name, "Selection");
  frames(1);
  EXPECT_EQ(scene().name(), "loading");
}

TEST_F(LevelManagerTest, RateAndMoreOpenTheirLinks) {
  RecordingLinkOpener links;
  LinkOpener::set(&links);
  Application::setIdentifier("com.example.game");
  open("minigame");
  level().call("Rate");
  level().call("More");
  // Cleared before the assertions: a failed ASSERT returns at once and would leave the opener
  // pointing at a destroyed local.
  LinkOpener::set(nullptr);
  ASSERT_EQ(links.opened().size(), 2u);
  EXPECT_EQ(links.opened()[0], "market://details?id=com.example.game");
  EXPECT_EQ(links.opened()[1], level().moreGamesUrl);
}

}  // namespace
}  // namespace fb
