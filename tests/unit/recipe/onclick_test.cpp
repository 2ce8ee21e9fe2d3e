/*
 * Checks which tapped objects are handed on to the fruit scene. The tag functions are tested
 * alone, as plain lookups from text to number. The other tests hold the pointer on a piece's
 * collider for one frame, so a tap takes the whole way from input to Fruit_selection, whose landed
 * flags show whether it arrived.
 */
#include "recipe/onclick.hpp"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/collider2d.hpp"
#include "recipe/fruit_selection.hpp"
#include "recipe_fixture.hpp"

namespace fb {
namespace {

TEST(OnclickTags, OnlyTheFiveStrawTagsAreStrawsEachWithItsGlassNumber) {
  int n = 0;
  for (const char* tag : {"straw1", "straw2", "straw3", "straw4", "straw5"}) {
    EXPECT_TRUE(onclick::isStrawTag(tag)) << tag;
    EXPECT_EQ(onclick::strawNumber(tag), ++n) << tag;
  }
  // The match is exact: a capital letter, a number outside 1 to 5 or an extra digit gives 0, the
  // value for no straw.
  for (const char* tag : {"", "straw", "straw0", "straw6", "Straw1", "glass", "straw11"}) {
    EXPECT_FALSE(onclick::isStrawTag(tag)) << tag;
    EXPECT_EQ(onclick::strawNumber(tag), 0) << tag;
  }
}

class OnclickTest : public test::RecipeTest {
 protected:
  void SetUp() override {
    RecipeTest::SetUp();
    Random::force(0.1);  // mango
    open("fruit_selection");
    frames(framesFor(2.5f));  // the baskets are in
  }
  void tap(Object& piece) {
    const Vec3 at = piece.require<Collider2D>().worldCenter();
    pointer(at, true);
    pointer(at, false);
  }
  bool tapSoundPlaying() { return object("s_tap").require<AudioSource>().isPlaying(); }
};

TEST_F(OnclickTest, APressPlaysTheTapSoundAndHandsThePieceToTheScene) {
  Object& piece = object("mango2");
  const Vec3 at = piece.require<Collider2D>().worldCenter();
  pointer(at, true);
  EXPECT_TRUE(tapSoundPlaying());
  EXPECT_FALSE(piece.activeSelf()) << "handed over at the press, not at the release";
  pointer(at, false);
  frames(framesFor(1.2f));
  EXPECT_TRUE(scene().require<Fruit_selection>().landed(1));
}

TEST_F(OnclickTest, AStrawTaggedObjectNeverReachesTheFruitScene) {
  Object& piece = object("mango1");
  // Only the tag differs from a piece that would land, so the tag alone must stop the tap.
  piece.setTag("straw3");
  tap(piece);
  EXPECT_FALSE(tapSoundPlaying());
  frames(framesFor(1.3f));
  EXPECT_TRUE(piece.activeSelf());
  EXPECT_FALSE(scene().require<Fruit_selection>().landed(0));
}

}  // namespace
}  // namespace fb
