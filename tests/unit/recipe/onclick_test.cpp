/*
 * Plays the recipe scenes through real pointer input and checks what a press does. The tag helpers
 * are checked alone first. The fruit scene tests then open a scene, wait for its baskets, press a
 * piece at its collider's centre and ask the scene's own component whether it landed. The sip
 * tests press the straw of the final scene and read the outcome from the sip sound and from the
 * height of the drink. Each pointer change runs a frame, so checks right after it see that press
 * or release handled.
 */
#include "recipe/onclick.hpp"

#include <gtest/gtest.h>

#include "flow/game_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/services/player_settings.hpp"
#include "recipe/final.hpp"
#include "recipe/fruit_selection.hpp"
#include "recipe_fixture.hpp"

namespace fb {
namespace {

TEST(OnclickTags, OnlyTheFiveStrawTagsAreStrawsEachWithItsGlassNumber) {
  int n = 0;
  for (const char* tag : {"straw1", "straw2", "straw3", "straw4", "straw5"}) {
    EXPECT_TRUE(onclick::isStrawTag(tag)) << tag;
    // The counter rises with the list, so "straw1" must give 1 and "straw5" must give 5. The tags
    // rejected below all give 0, which therefore never names a glass.
    EXPECT_EQ(onclick::strawNumber(tag), ++n) << tag;
  }
  for (const char* tag : {"", "straw", "straw0", "straw6", "Straw1", "glass", "straw11"}) {
    EXPECT_FALSE(onclick::isStrawTag(tag)) << tag;
    EXPECT_EQ(onclick::strawNumber(tag), 0) << tag;
  }
}

class OnclickTest : public test::RecipeTest {
 protected:
  void SetUp() override {
    RecipeTest::SetUp();
    // Forced before the scene opens, because open() already runs the first frame with its start
    // handlers.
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
  // Pieces are named from 1 but landed() counts from 0, so "mango2" is index 1. The 1.2 s wait
  // comes to 72 frames.
  EXPECT_TRUE(scene().require<Fruit_selection>().landed(1));
}

TEST_F(OnclickTest, AStrawTaggedObjectNeverReachesTheFruitScene) {
  Object& piece = object("mango1");
  piece.setTag("straw3");
  tap(piece);
  EXPECT_FALSE(tapSoundPlaying());
  frames(framesFor(1.3f));
  EXPECT_TRUE(piece.activeSelf());
  EXPECT_FALSE(scene().require<Fruit_selection>().landed(0));
}

}  // namespace
}  // namespace fb

namespace fb {
namespace {

// Sipping on the final scene's straw 2, holding it (the default) and by taps (the option).
class SipTest : public test::RecipeTest {
 protected:
  void SetUp() override {
    RecipeTest::SetUp();
    GameManager::Instance().glass_num = 2;
    open("final");
    frames(2);
  }
  void TearDown() override {
    // Put back here rather than at the end of a test, so a failed assertion can't leave tap mode
    // on for later tests.
    PlayerSettings::set(Choice::SipByTap, false);
    RecipeTest::TearDown();
  }
  Object& straw() {
    Object* found = nullptr;
    scene().visit([&](Object& o) {
      // Testing found first keeps the first match even if the visit goes on to other objects with
      // this tag.
      if (!found && o.tag() == "straw2") found = &o;
      return true;
    });
    if (!found) throw Missing("straw2");
    return *found;
  }
  void push(bool down) { pointer(straw().require<Collider2D>().worldCenter(), down); }
  bool sipping() { return object("sip").require<AudioSource>().isPlaying(); }
  // The drink's level is read as the vertical scale of the glass's first child; it shrinks while
  // sipping.
  float drink() { return object("glass2").child(0).localScale().y; }
};

TEST_F(SipTest, HoldingSipsUntilTheRelease) {
  push(true);
  frames(30);
  EXPECT_TRUE(sipping());
  push(false);
  EXPECT_FALSE(sipping());
  // Read after the release has had its frame, so any later change would mean that the sip went on.
  const float left = drink();
  frames(30);
  EXPECT_FLOAT_EQ(drink(), left);
  EXPECT_LT(left, 1.0f);
}

TEST_F(SipTest, ByTapTheReleaseLeavesTheSipGoingAndTheNextPressStopsIt) {
  PlayerSettings::set(Choice::SipByTap, true);
  push(true);
  push(false);
  frames(30);
  EXPECT_TRUE(sipping()) << "the release does not stop it";
  const float during = drink();
  frames(10);
  EXPECT_LT(drink(), during) << "still draining";
  push(true);
  EXPECT_FALSE(sipping());
  const float left = drink();
  frames(10);
  push(false);
  frames(20);
  EXPECT_FALSE(sipping()) << "the second press's release starts nothing";
  EXPECT_FLOAT_EQ(drink(), left);
  push(true);
  EXPECT_TRUE(sipping()) << "a third press sips again";
}

}  // namespace
}  // namespace fb
