#include "minigame/gameplay.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <limits>
#include <vector>

#include "minigame_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_switches.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/haptics.hpp"
#include "platform/services/player_settings.hpp"
#include "platform/services/rumble.hpp"
#include "platform/services/store.hpp"

namespace fb {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

class GameplayTest : public test::MinigameTest {
 protected:
  /// Opens a board of n items whose turns all last 2 s (180 degrees a second).
  void openBoard(int n) {
    openWith({countDraw(n), setDraw(3)});
    for (int i = 0; i < 40; ++i) Random::force(0);  // this turn and the next ones: 2 s
  }
  /// Throws and waits until 12 frames after the press: 36 degrees of turn between two
  /// landings, so up to ten items stand apart.
  void throwSpaced() {
    press();
    frames(10);
  }
  std::string text(const char* name) { return object(name).require<TextLabel>().shown(); }
};

class GameplayBoardTest : public GameplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(GameplayBoardTest, TakesExactlyItsCountThenBreaksAndReloads) {
  const int n = GetParam();
  GameManager::Instance().GameScoreCounter = 4;
  openBoard(n);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(colorOf("fire" + std::to_string(k)).a, k <= n ? 1.0f : 0.0f) << k;
  for (int k = 1; k <= n; ++k) EXPECT_EQ(colorOf("fire" + std::to_string(k)), kBlack);

  for (int thrown = 1; thrown < n; ++thrown) {
    throwSpaced();
    EXPECT_EQ(board().knifeCounter, n - thrown);
    EXPECT_EQ(colorOf("fire" + std::to_string(n - thrown + 1)), kWhite);
    EXPECT_EQ(colorOf("fire" + std::to_string(n - thrown)), kBlack);
  }
  ASSERT_FALSE(level().isGameOver);
  EXPECT_EQ(Store::get().getInt("level"), 0);

  // The last throw: the landing breaks the board and still leaves a ready item.
  press();
  const int landing = framesUntil([&] { return board().knifeCounter == 0; }, 20);
  ASSERT_GT(landing, 0);
  EXPECT_EQ(Store::get().getInt("level"), 1);
  EXPECT_EQ(GameManager::Instance().LevelCounter, 2);
  EXPECT_EQ(GameManager::Instance().GameScoreCounter, 4 + n);
  EXPECT_EQ(text("score_counter_text"), std::to_string(4 + n));
  EXPECT_EQ(itemCount(), n + 1);
  EXPECT_NEAR(readyItem().position().y, -3, 1e-4f);

  // Presses after the last landing throw nothing.
  press();
  EXPECT_EQ(GameManager::Instance().GameScoreCounter, 4 + n);
  EXPECT_TRUE(object("s_hit_brust").require<AudioSource>().isPlaying());

  // 0.05 s later the board is gone and the fragments fly; 2.05 s after the landing the
  // scene is loaded again with the score carried over.
  frames(2);
  EXPECT_EQ(object("c_obj").localScale(), Vec3(0, 0, 0));
  EXPECT_EQ(object("30").localScale(), Vec3(0.6f, 0.6f, 0));
  level().moreGamesUrl = "old scene";
  const int reload = framesUntil([&] { return level().moreGamesUrl != "old scene"; }, 200);
  EXPECT_NEAR(reload + 4, framesFor(2.05f), 2);
  EXPECT_EQ(text("score_counter_text"), std::to_string(4 + n));
  EXPECT_FALSE(level().isGameOver);
}

INSTANTIATE_TEST_SUITE_P(Counts, GameplayBoardTest, ::testing::Values(5, 7, 10));

TEST_F(GameplayTest, PressesDuringAFlightAreIgnored) {
  openBoard(6);
  pointer({0, -4.2f, 0}, true);
  for (int i = 0; i < 8; ++i) {
    pointer({0, -4.2f, 0}, i % 2 == 1);
    EXPECT_EQ(GameManager::Instance().GameScoreCounter, 1);
  }
  frames(3);
  EXPECT_EQ(board().knifeCounter, 5);
  EXPECT_EQ(itemCount(), 2);
  EXPECT_EQ(colorOf("fire6"), kWhite);
  EXPECT_EQ(colorOf("fire5"), kBlack);
}

TEST_F(GameplayTest, ALandedItemTurnsWithTheBoard) {
  openBoard(6);
  Object& first = readyItem();
  throwSpaced();
  EXPECT_EQ(first.parent(), &object("c_obj"));
  EXPECT_FALSE(first.require<gameplay>().enabled());
  frames(10);  // the board's shake is over
  const Vec3 centre = object("board").position();
  const float radius = glm::distance(first.position(), centre);
  const float relative = first.rotation() - object("board").rotation();
  frames(30);  // 90 degrees more
  EXPECT_NEAR(glm::distance(first.position(), centre), radius, 1e-3f);
  EXPECT_NEAR(first.rotation() - object("board").rotation(), relative, 1e-2f);
}

struct TriggerCase {
  const char* tag;
  int coin;
};

// Names the case in the test list.
void PrintTo(const TriggerCase& c, std::ostream* os) {
  *os << "tag \"" << c.tag << "\"";
}

class GameplayTriggerTest : public GameplayTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(GameplayTriggerTest, OnlyABerryIsCutAndCountedAtOnce) {
  const TriggerCase c = GetParam();
  Store::get().setInt("coin", 7);
  openBoard(5);
  Object& berry = object("berry1");
  berry.setTag(c.tag);
  readyItem().require<gameplay>().OnTriggerEnter2D(berry);
  EXPECT_EQ(Store::get().getInt("coin"), c.coin);
  EXPECT_EQ(text("berry_counter_text"), c.coin == 7 ? "7" : std::to_string(c.coin));
  EXPECT_EQ(object("_b1").localScale().x, c.coin == 8 ? 1.5f : 0.0f);
  frames(1);
  EXPECT_EQ(scene().findAny("berry1") != nullptr, c.coin == 7);
}

INSTANTIATE_TEST_SUITE_P(Tags, GameplayTriggerTest,
                         ::testing::Values(TriggerCase{"coin", 8}, TriggerCase{"Untagged", 7}, TriggerCase{"", 7}));

TEST_F(GameplayTest, ACollisionEndsTheGameWithThePanel) {
  Store::get().setInt("level", 3);
  GameManager::Instance().GameScoreCounter = 11;
  openBoard(8);
  throwSpaced();
  Object& flying = readyItem();
  press();
  flying.require<gameplay>().OnCollisionEnter2D(object("c_obj").child(0));
  // A stuck item hears the same contact.
  object("c_obj").findInChildren("object")->require<gameplay>().OnCollisionEnter2D(flying);
  EXPECT_TRUE(level().isGameOver);
  EXPECT_FALSE(flying.require<gameplay>().enabled());
  frames(1);
  EXPECT_TRUE(object("hitattack").require<ParticleSystem>().isPlaying());
  EXPECT_FALSE(object("game_over").activeSelf());
  frames(framesFor(0.1f));
  EXPECT_TRUE(object("game_over").activeSelf());
  EXPECT_FALSE(object("hud").activeSelf());
  EXPECT_EQ(text("score_text"), "13");
  EXPECT_EQ(text("level_text"), "stage 3");
  // The flash is short: the panel is clear within half a second.
  EXPECT_GT(colorOf("camFade").a, 0.1f);
  frames(framesFor(0.4f));
  EXPECT_EQ(colorOf("camFade").a, 0.0f);
  // No more throws; the board still turns.
  const float angle = object("board").rotation();
  press();
  frames(5);
  EXPECT_EQ(GameManager::Instance().GameScoreCounter, 13);
  EXPECT_NE(object("board").rotation(), angle);
  for (const std::string& line : Log::lines()) EXPECT_EQ(line.find("missing"), std::string::npos) << line;
}

// The stuck item may hear the contact first: its own handling, on its switched-off
// component, still brings the panel up.
TEST_F(GameplayTest, ACollisionHeardFirstByTheStuckItemEndsTheGameAsWell) {
  GameManager::Instance().GameScoreCounter = 2;
  openBoard(8);
  throwSpaced();
  Object& flying = readyItem();
  press();
  Object& stuck = *object("c_obj").findInChildren("object");
  stuck.require<gameplay>().OnCollisionEnter2D(flying);
  flying.require<gameplay>().OnCollisionEnter2D(stuck);
  EXPECT_TRUE(level().isGameOver);
  EXPECT_FALSE(flying.require<gameplay>().enabled());
  frames(1 + framesFor(0.1f));
  EXPECT_TRUE(object("game_over").activeSelf());
  EXPECT_FALSE(object("hud").activeSelf());
  EXPECT_EQ(text("score_text"), "4");
  // The ready items (the one waiting, and the copy the flying item's landing makes) are put
  // away once the panel is up: their fins would stick out under it.
  frames(framesFor(0.2f));
  int shown = 0;
  scene().visit([&](Object& o) {
    if (gameplay* g = o.get<gameplay>(); g && g->enabled()) shown += o.activeInHierarchy() ? 1 : 0;
    return true;
  });
  EXPECT_EQ(shown, 0);
}

TEST_F(GameplayTest, ACollisionOnTheLastItemStillBreaksTheBoard) {
  openBoard(5);
  for (int i = 0; i < 4; ++i) throwSpaced();
  Object& last = readyItem();
  press();
  last.require<gameplay>().OnCollisionEnter2D(object("c_obj").child(0));
  const int landing = framesUntil([&] { return board().knifeCounter == 0; }, 20);
  ASSERT_GT(landing, 0);
  EXPECT_EQ(Store::get().getInt("level"), 1);
  frames(framesFor(0.2f));
  EXPECT_TRUE(object("game_over").activeSelf());
  level().moreGamesUrl = "old scene";
  framesUntil([&] { return level().moreGamesUrl != "old scene"; }, 200);
  EXPECT_FALSE(object("game_over").activeSelf());
  EXPECT_FALSE(level().isGameOver);
}

// Each landing buzzes, the breaking one as a break; the collision that ends the next board
// buzzes as a game over. The phone follows the vibration switch and the pad the rumble
// switch, each whatever the sound does.
struct FeelCase {
  bool sound, vibration, rumble;
};

class GameplayHapticsTest : public GameplayTest, public ::testing::WithParamInterface<FeelCase> {
 protected:
  void TearDown() override {
    Haptics::set(nullptr);
    AudioSwitches::set(AudioKind::Sound, true);
    PlayerSettings::set(Choice::Vibration, true);
    PlayerSettings::set(Choice::Rumble, true);
    GameplayTest::TearDown();
  }
};

TEST_P(GameplayHapticsTest, LandingsBreaksAndTheGameOverBuzzWhileTheirSwitchIsOn) {
  const FeelCase c = GetParam();
  RecordingHaptics haptics;
  Haptics::set(&haptics);
  AudioSwitches::set(AudioKind::Sound, c.sound);
  PlayerSettings::set(Choice::Vibration, c.vibration);
  PlayerSettings::set(Choice::Rumble, c.rumble);
  Rumble::reset();
  openBoard(5);
  for (int i = 0; i < 4; ++i) throwSpaced();
  press();
  ASSERT_GT(framesUntil([&] { return board().knifeCounter == 0; }, 20), 0);
  const std::vector<Buzz> board = {Buzz::Hit, Buzz::Hit, Buzz::Hit, Buzz::Hit, Buzz::Break};
  EXPECT_EQ(haptics.felt(), c.vibration ? board : std::vector<Buzz>());
  EXPECT_EQ(Rumble::felt(Buzz::Hit), c.rumble ? 4 : 0);
  EXPECT_EQ(Rumble::felt(Buzz::Break), c.rumble ? 1 : 0);

  haptics.reset();
  openBoard(8);
  throwSpaced();
  Object& flying = readyItem();
  press();
  flying.require<gameplay>().OnCollisionEnter2D(object("c_obj").child(0));
  object("c_obj").findInChildren("object")->require<gameplay>().OnCollisionEnter2D(flying);
  const std::vector<Buzz> gameOver = {Buzz::Hit, Buzz::GameOver};
  EXPECT_EQ(haptics.felt(), c.vibration ? gameOver : std::vector<Buzz>());
  EXPECT_EQ(Rumble::felt(Buzz::GameOver), c.rumble ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, GameplayHapticsTest,
                         ::testing::Values(FeelCase{true, true, true}, FeelCase{false, true, true},
                                           FeelCase{true, false, true}, FeelCase{true, true, false},
                                           FeelCase{false, false, false}));

TEST_F(GameplayTest, CountersStopAtTheLargestInt) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  GameManager::Instance().GameScoreCounter = kMax;
  GameManager::Instance().LevelCounter = kMax;
  Store::get().setInt("coin", kMax);
  Store::get().setInt("level", kMax);
  openWith({0, 0, 0, 0, 0, 0, 0, 0, countDraw(5), setDraw(1), 0});  // 8 hurdle draws first
  board().knifeCounter = 1;
  readyItem().require<gameplay>().OnTriggerEnter2D(object("berry1"));
  press();
  framesUntil([&] { return board().knifeCounter == 0; }, 20);
  EXPECT_EQ(GameManager::Instance().GameScoreCounter, kMax);
  EXPECT_EQ(GameManager::Instance().LevelCounter, kMax);
  EXPECT_EQ(Store::get().getInt("coin"), kMax);
  EXPECT_EQ(Store::get().getInt("level"), kMax);
  EXPECT_EQ(text("score_counter_text"), std::to_string(kMax));
}

}  // namespace
}  // namespace fb
