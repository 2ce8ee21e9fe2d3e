/*
 * Runs the fruit scene on the real engine with a forced random draw, so that each test knows
 * whether mango or peach was picked. The draw is forced before the scene opens, because the pick
 * is already made when opening returns. Taps are made by calling the scene's component directly;
 * frames are then counted until a bowl child, a flag, a sound or a tween shows the result. Right
 * pieces and wrong taps share one parameterized test, while the shake, the full bowl and repeated
 * mixing have their own.
 */
#include "recipe/fruit_selection.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/input/button.hpp"
#include "platform/tween/tween_system.hpp"
#include "recipe_fixture.hpp"

namespace fb {
namespace {

class FruitSelectionTest : public test::RecipeTest {
 protected:
  // The draw has to be forced first: open also runs the scene's first frame, and the pick is made
  // by its end.
  void openWith(double draw) {
    Random::force(draw);
    open("fruit_selection");
  }
  Fruit_selection& selection() { return scene().require<Fruit_selection>(); }
  Object& bowl() { return object("bowl1"); }
  bool wrongSoundPlaying() { return object("s_wrong").require<AudioSource>().isPlaying(); }
};

struct PickCase {
  double draw;
  bool mango;
};

// Names the case in the test list.
void PrintTo(const PickCase& c, std::ostream* os) {
  *os << "draw " << c.draw << (c.mango ? " mango" : " peach");
}

class FruitPickTest : public FruitSelectionTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(FruitPickTest, TheDrawPicksTheFruitIntoTheRecord) {
  // Starts the record at the opposite of the expected value, so the last check passes only if the
  // scene wrote it.
  GameManager::Instance().selected_mango = !GetParam().mango;
  openWith(GetParam().draw);
  EXPECT_EQ(selection().pickedMango(), GetParam().mango);
  EXPECT_EQ(GameManager::Instance().selected_mango, GetParam().mango);
}

// The pick splits at 0.5: 0.49 still gives mango, while 0.5 itself gives peach.
INSTANTIATE_TEST_SUITE_P(Draws, FruitPickTest,
                         ::testing::Values(PickCase{0.0, true}, PickCase{0.49, true}, PickCase{0.5, false},
                                           PickCase{0.99, false}));

// One tapped object under one pick: which bowl child lands and which flag it sets
// (bowlChild 0: a wrong tap, nothing lands and the wrong sound plays).
struct TapCase {
  bool mango;
  const char* name;
  int bowlChild;
  // Index for landed(), shared by both fruits: mango3 and peach3 both set flag 2. The value -1
  // matches no flag, so a wrong tap expects all three to stay false.
  int flag;
};

// Names the case in the test list.
void PrintTo(const TapCase& c, std::ostream* os) {
  *os << (c.mango ? "mango pick, " : "peach pick, ") << c.name;
}

class FruitTapTest : public FruitSelectionTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(FruitTapTest, ARightPieceLandsAfterItsOwnDelayAndAWrongOneChangesNothing) {
  const TapCase c = GetParam();
  openWith(c.mango ? 0.1 : 0.9);
  Object& tapped = object(c.name);
  selection().call_selection(&tapped);
  const bool right = c.bowlChild != 0;
  // A right piece disappears at the tap itself, long before its bowl child shows.
  EXPECT_EQ(tapped.activeSelf(), !right);
  EXPECT_EQ(wrongSoundPlaying(), !right);
  bool shaking = false;
  for (const TweenInfo& t : TweenSystem::get().tweensOf(tapped))
    shaking = shaking || t.kind == TweenKind::ShakePosition;
  EXPECT_EQ(shaking, !right) << "a wrong tap shakes the tapped object";
  // Stops one frame short of the delay: 1.2 s is 72 frames, so 71 run here and the 72nd follows
  // below.
  frames(framesFor(1.2f) - 1);
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(bowl().child(i).activeSelf()) << "child " << i << " before 1.2 s";
  frames(1);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(bowl().child(i).activeSelf(), i == c.bowlChild) << "child " << i;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(selection().landed(k), k == c.flag) << "flag " << k;
}

TEST_F(FruitSelectionTest, AWronglyTappedPieceShakesBrieflyAndStaysWhereItWas) {
  openWith(0.1);  // mango
  Object& piece = object("peach2");
  const Vec3 rest = piece.localPosition();
  selection().call_selection(&piece);
  frames(framesFor(0.15f));
  EXPECT_GT(std::abs(piece.localPosition().x - rest.x) + std::abs(piece.localPosition().y - rest.y), 1e-4f);
  // With the 0.15 s above, 0.35 s have passed; by then the shake must have ended and put the piece
  // back.
  frames(framesFor(0.2f));
  EXPECT_NEAR(piece.localPosition().x, rest.x, 1e-5f);
  EXPECT_NEAR(piece.localPosition().y, rest.y, 1e-5f);
  EXPECT_TRUE(TweenSystem::get().tweensOf(piece).empty());
}

// Wrong taps include the other fruit's pieces as well as counter and bowl1, which belong to
// neither pick.
INSTANTIATE_TEST_SUITE_P(Pieces, FruitTapTest,
                         ::testing::Values(TapCase{true, "mango1", 1, 0}, TapCase{true, "mango2", 2, 1},
                                           TapCase{true, "mango3", 3, 2}, TapCase{true, "peach1", 0, -1},
                                           TapCase{true, "peach3", 0, -1}, TapCase{true, "counter", 0, -1},
                                           TapCase{false, "peach1", 4, 0}, TapCase{false, "peach2", 5, 1},
                                           TapCase{false, "peach3", 6, 2}, TapCase{false, "mango2", 0, -1},
                                           TapCase{false, "bowl1", 0, -1}));

TEST_F(FruitSelectionTest, AFullBowlArmsTheButtonAndShowsTheHintOnce) {
  openWith(0.1);
  Button& mixButton = bowl().require<Button>();
  Object& hint = object("fruit_selection").child(6);
  ASSERT_FALSE(mixButton.interactable());
  // All three are tapped in the same frame and out of order, so their delays run side by side and
  // one 1.2 s wait fills the bowl.
  for (const char* name : {"mango2", "mango3", "mango1"}) selection().call_selection(&object(name));
  const int n = framesUntil([&] { return mixButton.interactable(); });
  // The flags are set in the routine phase of the 1.2 s frame; the update phase of the
  // next frame sees them.
  EXPECT_EQ(n, framesFor(1.2f) + 1);
  EXPECT_TRUE(hint.activeSelf());
  EXPECT_FALSE(selection().landed(0)) << "cleared so that the step fires once";
  // Undoes both effects by hand: if the step fired again within the next 10 frames, they would
  // come back.
  hint.setActive(false);
  mixButton.setInteractable(false);
  frames(10);
  EXPECT_FALSE(hint.activeSelf());
  EXPECT_FALSE(mixButton.interactable());
}

TEST_F(FruitSelectionTest, MixingTwiceEndsInTheSameState) {
  openWith(0.9);
  // The second run starts from what the first left behind, so equal end values show that nothing
  // adds up from run to run.
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(selection().call("mix"));
    frames(framesFor(3.2f));
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(bowl().child(i).localScale(), Vec3(0, 0, 0));
    EXPECT_EQ(bowl().child(8).localScale(), Vec3(1, 1, 0));
    EXPECT_EQ(bowl().child(7).localScale().x, 0);
    EXPECT_NEAR(object("arrow").localPosition().x, 2.44f, 1e-4f);
    EXPECT_FALSE(object("s_mixing").require<AudioSource>().isPlaying());
  }
}

}  // namespace
}  // namespace fb
