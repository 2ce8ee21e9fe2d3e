#include "minigame/c_object_rotation_mode.hpp"

#include <gtest/gtest.h>

#include "minigame_fixture.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/store.hpp"

namespace fb {
namespace {

class BoardTest : public test::MinigameTest {
 protected:
  const Image& spriteOf(const char* name) { return object(name).require<SpriteRenderer>().sprite; }
};

struct SetUpCase {
  double countU;
  double setU;
  int count;
  int set;
};

// Names the case in the test list.
void PrintTo(const SetUpCase& c, std::ostream* os) {
  *os << c.count << " items, set " << c.set;
}

class BoardSetUpTest : public BoardTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(BoardSetUpTest, DrawsTheCountAndDressesBoardAndFragmentsFromOneSet) {
  const SetUpCase c = GetParam();
  openWith({c.countU, c.setU});
  EXPECT_EQ(board().knifeCounter, c.count);
  const std::vector<Image>& boards = level().arrAllBoard;
  const size_t b = static_cast<size_t>(6 * c.set);
  const char* fragments[] = {"10", "20", "30", "40", "50"};
  const char* second[] = {"10.0", "20.0", "30.0", "40.0", "50.0"};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(spriteOf(fragments[i]), boards[b + i]) << fragments[i];
    EXPECT_EQ(spriteOf(second[i]), boards[b + i]) << second[i];
  }
  EXPECT_EQ(spriteOf("c_obj"), boards[b + 5]);
}

INSTANTIATE_TEST_SUITE_P(Draws, BoardSetUpTest,
                         ::testing::Values(SetUpCase{0.0, 0.0, 5, 1}, SetUpCase{0.999, 0.999, 10, 14},
                                           SetUpCase{0.5, 0.5, 8, 8}, SetUpCase{0.34, 0.93, 7, 14}));

TEST_F(BoardTest, TheSceneHoldsFourteenDistinctSetsAfterTheUnusedFirst) {
  open("minigame");
  const std::vector<Image>& boards = level().arrAllBoard;
  ASSERT_GE(boards.size(), 90u);
  for (size_t s = 1; s < 15; ++s) {
    for (size_t t = s + 1; t < 15; ++t) EXPECT_NE(boards[6 * s + 5], boards[6 * t + 5]) << s << " " << t;
  }
}

TEST_F(BoardTest, ShowsTheStoredBerryTotal) {
  for (int coin : {0, 42}) {
    Store::get().setInt("coin", coin);
    open("minigame");
    EXPECT_EQ(object("berry_counter_text").require<TextLabel>().shown(), std::to_string(coin));
    SceneManager::get().reset();
  }
}

TEST_F(BoardTest, TurnsFullTurnsForwardsEachAtADrawnSpeed) {
  // Turns of 2 s, then 5 s.
  openWith({0, 0, turnDraw(2), turnDraw(5)});
  EXPECT_FLOAT_EQ(board().time, 2);
  frames(30);
  EXPECT_NEAR(object("board").rotation(), 90, 0.5f);
  frames(120);  // 0.5 s into the 5 s turn
  EXPECT_FLOAT_EQ(board().time, 5);
  EXPECT_NEAR(object("board").rotation(), 36, 0.5f);
  level().isGameOver = true;  // the turning does not care
  frames(150);
  EXPECT_NEAR(object("board").rotation(), 216, 0.5f);
}

TEST_F(BoardTest, FromLevelSixTurnsRunEitherWayAndAreLogged) {
  GameManager::Instance().LevelCounter = 6;
  // 8 hurdle draws, count, set, then a 1 s turn to -270 (entry 3 of the angles).
  openWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.8});
  EXPECT_FLOAT_EQ(board().time, 1);
  EXPECT_FLOAT_EQ(board().angle, -270);
  EXPECT_TRUE(Log::contains("time 1"));
  EXPECT_TRUE(Log::contains("Angle  -270"));
  frames(30);
  EXPECT_NEAR(object("board").rotation(), -135, 0.5f) << "backwards from 0";
}

// A turn always ends at the end angle: from a start angle of 270 the first turn covers only
// the last quarter, in the full drawn time; the next one is a full turn again.
TEST_F(BoardTest, AFirstTurnFromASceneAngleRunsOnlyUpToTheEndAngle) {
  ASSERT_TRUE(enter("minigame"));
  object("board").setLocalRotation(270);
  for (double u : {0.0, 0.0, turnDraw(2), turnDraw(2)}) Random::force(u);
  frames(1);
  frames(60);
  EXPECT_NEAR(object("board").rotation(), 315, 0.5f);
  frames(60);  // the first turn is over: the second starts from 0
  frames(60);
  EXPECT_NEAR(object("board").rotation(), 180, 0.5f);
}

// Playing the booster closes the set-up: without its object the set-up ends there, after
// the turning has begun.
TEST_F(BoardTest, AMissingBoosterDoesNotStopTheTurning) {
  GameManager::Instance().LevelCounter = 4;
  ASSERT_TRUE(enter("minigame"));
  object("booster").setActive(false);
  for (double u : {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, turnDraw(2)}) Random::force(u);
  Log::clear();
  frames(1);
  frames(30);
  EXPECT_NEAR(object("board").rotation(), 90, 0.5f);
  EXPECT_TRUE(Log::contains("missing")) << "the lookup of \"booster\" ends the set-up";
}

struct BoosterCase {
  int level;
  bool booster;
  bool booster2;
};

// Names the case in the test list.
void PrintTo(const BoosterCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class BoardBoosterTest : public BoardTest, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(BoardBoosterTest, PlaysTheBoosterOfItsLevel) {
  const BoosterCase c = GetParam();
  GameManager::Instance().LevelCounter = c.level;
  open("minigame");
  EXPECT_EQ(object("booster").require<ParticleSystem>().isPlaying(), c.booster);
  EXPECT_EQ(object("booster2").require<ParticleSystem>().isPlaying(), c.booster2);
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardBoosterTest,
                         ::testing::Values(BoosterCase{0, false, false}, BoosterCase{3, false, false},
                                           BoosterCase{4, true, false}, BoosterCase{5, false, false},
                                           BoosterCase{6, false, true}, BoosterCase{7, false, false}));

TEST_F(BoardTest, BerryHalvesFlyApartAndRestOneSecondAfterEachCut) {
  open("minigame");
  Object& half1 = object("_b1");
  Object& half2 = object("_b2");
  board().berryAnimation();
  EXPECT_EQ(half1.localScale().x, 1.5f);
  frames(30);
  EXPECT_GT(half1.localPosition().x, 0.5f);
  EXPECT_LT(half2.localPosition().x, -0.5f);
  board().berryAnimation();  // a second berry half-way: the halves jump again from there
  frames(31);
  EXPECT_EQ(half1.localScale().x, 0.0f) << "the first cut's rest";
  EXPECT_EQ(half1.localPosition(), Vec3(-0.208f, 0, 0));
  frames(30);
  EXPECT_EQ(half1.localPosition(), Vec3(-0.208f, 0, 0));
  EXPECT_EQ(half2.localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(half2.localScale().x, 0.0f);
}

// The cut looks its halves up one at a time: without "_b2" the first half has already
// popped up when the cut ends, and no jump or rest follows.
TEST_F(BoardTest, AMissingSecondHalfEndsTheCutAfterTheFirstHalfPoppedUp) {
  open("minigame");
  Object& half1 = object("_b1");
  object("_b2").setActive(false);
  Log::clear();
  ASSERT_TRUE(board().call("berryAnimation"));
  EXPECT_EQ(half1.localScale(), Vec3(1.5f, 1.5f, 0));
  frames(90);
  EXPECT_EQ(half1.localPosition(), Vec3(-0.208f, 0, 0)) << "no jump";
  EXPECT_EQ(half1.localScale(), Vec3(1.5f, 1.5f, 0)) << "no rest";
  EXPECT_EQ(Log::lines().size(), 1u);
}

// The rest puts the halves back one at a time: a second half gone during the wait leaves
// the first at its rest position, still at its popped-up scale.
TEST_F(BoardTest, AHalfGoneDuringTheWaitEndsTheRestAfterTheFirstHalf) {
  open("minigame");
  Object& half1 = object("_b1");
  board().berryAnimation();
  frames(30);
  object("_b2").setActive(false);
  Log::clear();
  frames(31);
  EXPECT_EQ(half1.localPosition(), Vec3(-0.208f, 0, 0));
  EXPECT_EQ(half1.localScale(), Vec3(1.5f, 1.5f, 0));
  EXPECT_EQ(Log::lines().size(), 1u);
}

}  // namespace
}  // namespace fb
