/*
 * Drives the glass scene from choosing a glass through choosing a design to the pour, checking it
 * frame by frame. Most tests call the scene's component directly or by method name; the trigger
 * test instead moves the jug onto a glass and lets the contact start the pour. Choices travel
 * through the GameManager record: glass_num says which glass a pour fills, glass_design which
 * entry of designs it shows. Positions, rotations and scales are read at fixed times, so the waits
 * in a test add up to the timeline of the sequence.
 */
#include "recipe/glass.hpp"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/input/button.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "recipe_fixture.hpp"

namespace fb {
namespace {

class GlassTest : public test::RecipeTest {
 protected:
  void SetUp() override {
    RecipeTest::SetUp();
    open("glass");
  }
  // The trailing underscore keeps it apart from the fixture's scene(), which it calls.
  glass& scene_() { return scene().require<glass>(); }
  Object& glassAt(int n) { return scene_().object().child(n); }
  Button& confirmButton() { return object("confirm_btn").require<Button>(); }
  Object& jug() { return object("grinder"); }
  bool streaming() { return jug().child(2).require<ParticleSystem>().isPlaying(); }
  // A line counts once however often it holds the word, so the result is the number of log lines
  // that report something missing.
  int missingLines() {
    int n = 0;
    for (const auto& line : Log::lines()) n += line.find("missing") != std::string::npos ? 1 : 0;
    return n;
  }
};

// A negative width is the sign for no drink, and callers can tell it apart because the five real
// widths are above zero.
TEST(GlassDrinkWidth, OneWidthPerGlassAndNoneOutsideOneToFive) {
  const float widths[] = {1.0f, 0.97f, 1.0f, 0.92f, 0.97f};
  for (int n = 1; n <= 5; ++n) EXPECT_FLOAT_EQ(glass::drinkWidth(n), widths[n - 1]) << n;
  for (int n : {0, 6, -1, 100}) EXPECT_LT(glass::drinkWidth(n), 0) << n;
}

TEST_F(GlassTest, ASecondGlassHidesTheFirstAndTheConfirmComesInLater) {
  scene_().glass_select(2);
  scene_().glass_select(4);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(glassAt(n).activeSelf(), n == 4) << n;
  EXPECT_EQ(GameManager::Instance().glass_num, 4);
  EXPECT_TRUE(confirmButton().interactable()) << "pressable before it arrives";
  // Two frames before 1.5 s the button must still be more than 0.001 off its goal; the two frames
  // below complete the move.
  frames(framesFor(1.5f) - 2);
  EXPECT_GT(std::abs(object("confirm_btn").localPosition().x + 2.144f), 1e-3f);
  frames(2);
  EXPECT_NEAR(object("confirm_btn").localPosition().x, -2.144f, 1e-4f);
  EXPECT_NEAR(object("confirm_btn").localPosition().y, 3.075f, 1e-4f);
}

TEST_F(GlassTest, APatternOutsideTheListEndsAtTheLookup) {
  scene_().glass_select(1);
  ASSERT_TRUE(scene_().call("confirm"));
  // Differs from the index tried below, which is at least 6 because designs[5] exists, so a
  // wrongly written record would show.
  GameManager::Instance().glass_design = 2;
  const Image before = glassAt(1).child(1).require<SpriteRenderer>().sprite;
  // Silences the click, so that the check below can only hear one started by design_select.
  object("s_click").require<AudioSource>().Stop();
  // The list's size is the first index past its end.
  ASSERT_TRUE(scene_().call("design_select", Arg(static_cast<int>(scene_().designs.size()))));
  EXPECT_TRUE(object("s_click").require<AudioSource>().isPlaying()) << "the click comes first";
  EXPECT_EQ(glassAt(1).child(1).require<SpriteRenderer>().sprite, before);
  EXPECT_EQ(GameManager::Instance().glass_design, 2);
  EXPECT_FALSE(confirmButton().interactable());
  EXPECT_EQ(missingLines(), 1);
  // The scene goes on: a good index still works.
  ASSERT_TRUE(scene_().call("design_select", Arg(5)));
  EXPECT_EQ(GameManager::Instance().glass_design, 5);
  EXPECT_EQ(glassAt(1).child(1).require<SpriteRenderer>().sprite, scene_().designs[5]);
}

TEST_F(GlassTest, ConfirmStagesThenOnlyDisablesTheButton) {
  Object& canvas = object("canvas");
  scene_().glass_select(3);
  glassAt(3).setTag("shelf");  // no pour: the jug stays where confirm sent it
  ASSERT_TRUE(scene_().call("confirm"));
  // confirm_num goes to 2 with the first confirm and to 3 with the second, where it stays for a
  // third.
  EXPECT_EQ(scene_().confirm_num, 2);
  EXPECT_FALSE(canvas.child(0).activeSelf());
  EXPECT_TRUE(canvas.child(1).activeSelf());
  scene_().design_select(0);
  ASSERT_TRUE(scene_().call("confirm"));
  EXPECT_EQ(scene_().confirm_num, 3);
  EXPECT_FALSE(canvas.activeSelf());
  frames(framesFor(0.2f));
  EXPECT_NEAR(jug().localPosition().x, 7.08f, 1e-4f) << "the jug waits 0.2 s";
  // With the 0.2 s wait this makes 0.8 s, by which the jug has reached its pouring place.
  frames(framesFor(0.6f));
  EXPECT_NEAR(jug().localPosition().x, 2.21f, 1e-4f);
  EXPECT_NEAR(jug().localPosition().y, 1.96f, 1e-4f);

  const Vec3 jugAt = jug().localPosition();
  // Switched on by hand, so that the check below can see the third confirm switch it off.
  confirmButton().setInteractable(true);
  ASSERT_TRUE(scene_().call("confirm"));
  frames(framesFor(1));
  EXPECT_FALSE(confirmButton().interactable());
  EXPECT_EQ(scene_().confirm_num, 3);
  EXPECT_EQ(jug().localPosition(), jugAt);
}

TEST_F(GlassTest, AGlassNumberOutsideOneToFiveStillPoursButGrowsNoDrink) {
  // Written straight into the record, past glass_select: no glass has this number, so there is no
  // drink to scale.
  GameManager::Instance().glass_num = 7;
  ASSERT_TRUE(scene_().call("call_pour"));
  // Timeline from the call: tilted and streaming at 0.8 s, stream over at 3.8 s, "next" in place
  // at 5.2 s.
  frames(framesFor(0.8f));
  EXPECT_NEAR(jug().rotation(), 65.72f, 1e-3f);
  EXPECT_TRUE(streaming());
  frames(framesFor(3.0f));
  EXPECT_FALSE(streaming());
  frames(framesFor(1.4f));
  EXPECT_NEAR(object("next").localPosition().x, 2.38f, 1e-4f);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(glassAt(n).child(0).localScale().y, 0) << n;
  EXPECT_EQ(missingLines(), 0);
}

// The jug's trigger answers only to colliders tagged "glass"; each entry is one pour.
TEST_F(GlassTest, OnlyAGlassTaggedColliderEnteringTheJugStartsAPour) {
  GameManager::Instance().glass_num = 1;
  Object& target = glassAt(1);
  target.setActive(true);
  target.setTag("table");
  jug().setLocalPosition({2.21f, 1.96f, 0});
  frames(framesFor(1));
  EXPECT_NEAR(jug().rotation(), 0, 1e-3f) << "another tag is ignored";

  // Takes the jug off the glass for two frames, so that moving it back counts as a new entry.
  // Changing the tag during the contact would not be one.
  jug().setLocalPosition({7.08f, 0, 0});
  frames(2);
  target.setTag("glass");
  jug().setLocalPosition({2.21f, 1.96f, 0});
  // One frame lets the contact be noticed before the time of the pour is counted.
  frames(1);
  frames(framesFor(0.7f));
  EXPECT_NEAR(jug().rotation(), 65.72f, 1e-3f);
  frames(framesFor(3.0f));
  EXPECT_NEAR(target.child(0).localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(target.child(0).localScale().y, 1.0f, 1e-4f);
  // Upright and gone at 4.7 s; staying away, the jug starts no second pour.
  frames(framesFor(1.2f));
  EXPECT_NEAR(jug().localPosition().x, 7.08f, 1e-4f);
  frames(framesFor(3));
  EXPECT_NEAR(jug().localPosition().x, 7.08f, 1e-4f);
  EXPECT_NEAR(jug().rotation(), 0, 1e-3f);
}

// Nothing guards pour: a second start runs its own full sequence beside the first, so the
// drink's grow restarts from where it stood and ends 3 s after the second stream began.
TEST_F(GlassTest, ASecondPourDuringAPourRunsItsOwnSequence) {
  GameManager::Instance().glass_num = 2;
  Object& drink = glassAt(2).child(0);
  ASSERT_TRUE(scene_().call("call_pour"));
  frames(framesFor(1.0f));
  ASSERT_TRUE(scene_().call("call_pour"));
  frames(framesFor(2.8f));  // 3.8 s after the first: the first stream's 3 s are over
  // The restarted grow is close to full height here but not there yet; had the first pour's timing
  // still ruled, the drink would be complete.
  EXPECT_LT(drink.localScale().y, 0.999f);
  EXPECT_GT(drink.localScale().y, 0.9f);
  frames(framesFor(1.0f));  // 4.8 s: the second stream is over too
  EXPECT_NEAR(drink.localScale().x, 0.97f, 1e-4f);
  EXPECT_NEAR(drink.localScale().y, 1.0f, 1e-4f);
  frames(framesFor(1.5f));  // 6.3 s: both jugs' leaving moves are done
  // Both sequences send the jug and "next" to the same places, so the end looks like that of a
  // single pour.
  EXPECT_NEAR(jug().localPosition().x, 7.08f, 1e-4f);
  EXPECT_NEAR(object("next").localPosition().x, 2.38f, 1e-4f);
}

}  // namespace
}  // namespace fb
