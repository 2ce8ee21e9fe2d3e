/*
 * Checks the blender scene, where ingredients go in one after another and the motor then blends
 * them. A drop is made by calling call_in_grinder with a number and the dropped object; it takes
 * Drag1 off that object, and the end of the pour gives Drag1 to the next one. The chain runs from
 * jug, cream_bottle and milk to the fruit bowl and ice_bowl, after which the switch is armed for
 * grinder_on. Each link is tested alone in a newly opened scene, with its length counted in
 * frames.
 */
#include "recipe/making.hpp"

#include <gtest/gtest.h>

#include "platform/input/button.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "recipe/drag1.hpp"
#include "recipe_fixture.hpp"

namespace fb {
namespace {

class MakingTest : public test::RecipeTest {
 protected:
  // The record is set first, because opening the scene already runs its start handlers.
  void openWith(bool mango) {
    GameManager::Instance().selected_mango = mango;
    open("making");
  }
  making& blender() { return scene().require<making>(); }
  bool hasDrag(const char* name) { return object(name).get<Drag1>() != nullptr; }
  // The ice cubes are the children of this group, so its child count decides how long the ice
  // pours.
  Object& iceGroup() { return object("grinder").child(0).child(4); }
};

// Seconds from a drop until the next ingredient carries Drag1 (the start of the hand-over).
struct HandOverCase {
  // Ingredient number for call_in_grinder: 1 to 4 here, while the ice test uses 5 and the unknown
  // ingredient is 9.
  int x;
  const char* dropped;
  const char* next;
  float seconds;
};

// Names the case in the test list.
void PrintTo(const HandOverCase& c, std::ostream* os) {
  *os << c.dropped << " then " << c.next;
}

class MakingHandOverTest : public MakingTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(MakingHandOverTest, NextIngredientComesAtTheEndOfThePour) {
  const HandOverCase c = GetParam();
  // Mango makes bowlm the fruit bowl, which the milk and bowlm cases rely on.
  openWith(true);
  blender().call_in_grinder(c.x, &object(c.dropped));
  EXPECT_FALSE(hasDrag(c.dropped));
  const int n = framesUntil([&] { return hasDrag(c.next); });
  EXPECT_NEAR(n, framesFor(c.seconds), 1);
}

INSTANTIATE_TEST_SUITE_P(Ingredients, MakingHandOverTest,
                         ::testing::Values(HandOverCase{1, "jug", "cream_bottle", 5.3f},
                                           HandOverCase{2, "cream_bottle", "milk", 4.6f},
                                           HandOverCase{3, "milk", "bowlm", 4.6f},
                                           HandOverCase{4, "bowlm", "ice_bowl", 5.6f}));

// The ice pours one cube per 0.4 s, as many as the jar's ice group holds; the switch
// comes on 2.1 s + 0.4 s per cube + 1 s (lid) after the drop.
class MakingIceTest : public MakingTest, public ::testing::WithParamInterface<int> {};

TEST_P(MakingIceTest, EveryCubeOfTheGroupComesInThenTheSwitchIsArmed) {
  const int cubes = GetParam();
  openWith(false);
  Object& group = iceGroup();
  // Brings the group to the wanted size by dropping the last cube or, below, copying the first.
  // The frame after each destroy lets the removal take effect before childCount is read again.
  while (static_cast<int>(group.childCount()) > cubes) {
    scene().destroy(group.child(static_cast<long long>(group.childCount()) - 1));
    frames(1);
  }
  while (static_cast<int>(group.childCount()) < cubes) scene().instantiate(group.child(0), &group);
  frames(1);
  ASSERT_EQ(static_cast<int>(group.childCount()), cubes);
  Button& knob = object("switch").require<Button>();
  blender().call_in_grinder(5, &object("ice_bowl"));
  const int n = framesUntil([&] { return knob.interactable(); });
  // For four cubes: 2.1 + 4 * 0.4 + 1 = 4.7 s, which is 282 frames.
  EXPECT_NEAR(n, framesFor(2.1f + 0.4f * static_cast<float>(cubes) + 1.0f), 1);
  for (size_t i = 0; i < group.childCount(); ++i) EXPECT_TRUE(group.child(static_cast<long long>(i)).activeSelf());
}

// Different sizes show that the scene takes the count from the group and not from a constant.
INSTANTIATE_TEST_SUITE_P(Cubes, MakingIceTest, ::testing::Values(1, 4, 7));

TEST_F(MakingTest, AnUnknownIngredientOnlyLosesItsDrag) {
  openWith(true);
  // Lets any opening move finish, so that the position stored next is one of rest and a later
  // change could only come from the drop.
  frames(framesFor(0.6f));
  const Vec3 at = object("jug").position();
  blender().call_in_grinder(9, &object("jug"));
  EXPECT_FALSE(hasDrag("jug"));
  frames(framesFor(2));
  EXPECT_EQ(object("jug").position(), at);
  EXPECT_EQ(object("jug").localRotation(), 0);
  EXPECT_FALSE(Log::contains("missing"));
}

TEST_F(MakingTest, TheFruitBowlFollowsTheRecordNotTheDroppedName) {
  for (bool mango : {true, false}) {
    openWith(mango);
    // Passes the bowl that was not picked on purpose: with mango in the record bowlp is dropped,
    // yet bowlm has to pour.
    blender().call_in_grinder(4, &object(mango ? "bowlp" : "bowlm"));
    frames(framesFor(6.2f));  // drop to the end of the hand-over: 5.6 s + 0.5 s
    Object& poured = object(mango ? "bowlm" : "bowlp");
    Object& other = object(mango ? "bowlp" : "bowlm");
    auto xy = [](const Object& o) { return Vec2(o.localScale().x, o.localScale().y); };
    EXPECT_NEAR(poured.localRotation(), 0, 1e-3f);
    EXPECT_NEAR(poured.localPosition().x, 5.39f, 1e-4f);
    EXPECT_NEAR(other.localPosition().x, mango ? 10.0f : 13.0f, 1e-4f) << "still parked";
    // The poured bowl's content shrinks to nothing, while the other bowl's keeps its full size.
    EXPECT_EQ(xy(poured.child(1)), Vec2(0, 0));
    EXPECT_EQ(xy(other.child(1)), Vec2(1, 1));
    // Only the poured fruit's layer grows in the jar, mango to 0.9 and peach to 0.8.
    EXPECT_EQ(xy(object("mango_layer")), mango ? Vec2(0.9f, 0.9f) : Vec2(0, 0));
    EXPECT_EQ(xy(object("peach_layer")), mango ? Vec2(0, 0) : Vec2(0.8f, 0.8f));
    // Without this the second round would not start from a newly opened scene.
    SceneManager::get().reset();
  }
}

TEST_F(MakingTest, SwirlFlipsEveryFifthOfASecondUntilBlendingEnds) {
  openWith(true);
  SpriteRenderer& swirl = object("contents").require<SpriteRenderer>();
  Object& next = object("next");
  const Vec3 nextStart = next.position();
  ASSERT_TRUE(blender().call("grinder_on"));
  EXPECT_FALSE(object("switch").require<Button>().interactable());
  int flips = 0;
  int lastFlip = -1;
  bool flipped = swirl.flipX;
  int frame = 0;
  // The limit of 400 frames ends the loop even if grinder_check is never set; 2.7 s needs only
  // 162.
  while (!blender().grinder_check && frame < 400) {
    frames(1);
    ++frame;
    if (swirl.flipX != flipped) {
      // The first flip has no earlier one to measure from, which the -1 marks. From then on 0.2 s
      // means 12 frames.
      if (lastFlip >= 0) {
        EXPECT_EQ(frame - lastFlip, 12);
      }
      lastFlip = frame;
      ++flips;
      flipped = swirl.flipX;
    }
  }
  // Motor at 0.5 s, grinder_check at 2.7 s: flips at 0.5, 0.7, ... 2.5 s.
  EXPECT_EQ(frame, framesFor(2.7f));
  EXPECT_EQ(flips, 11);
  // The swirl's test in that same frame starts the 0.5 s move of "next".
  frames(framesFor(0.5f) - 1);
  EXPECT_NE(next.position(), nextStart);
  // One frame before the end "next" is still to the right of its goal, so the move neither
  // finishes early nor overshoots.
  EXPECT_GT(next.localPosition().x, 2.381f);
  frames(1);
  EXPECT_NEAR(next.localPosition().x, 2.38f, 1e-4f);
  EXPECT_NEAR(next.localPosition().y, 3.88f, 1e-4f);
  EXPECT_EQ(swirl.sprite.stem(), "smoothie_3");
  frames(framesFor(1));
  EXPECT_EQ(swirl.flipX, flipped) << "no flip after blending ended";
  // Come in, "next" keeps clear of the pause corner's button, so neither invites a mis-tap.
  const Bounds a = next.child(0).require<SpriteRenderer>().bounds();
  const Bounds b = object("Paused_Menu").require<SpriteRenderer>().bounds();
  // Two boxes are apart as soon as one ends before the other begins on either axis.
  const bool apart = a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y;
  EXPECT_TRUE(apart);
}

TEST_F(MakingTest, AShortSmoothieListEndsBlendingAtTheMissingPicture) {
  openWith(true);
  // Keeps picture 0 only, so blending starts normally and fails at its second lookup.
  blender().smoothies.resize(1);
  ASSERT_TRUE(blender().call("grinder_on"));
  frames(framesFor(3));
  // Steps up to the lookup of picture 1 ran; everything after it did not.
  EXPECT_EQ(object("contents").require<SpriteRenderer>().sprite.stem(), "smoothie_1");
  EXPECT_FALSE(object("mango_layer").activeSelf());
  EXPECT_FALSE(blender().grinder_check);
  EXPECT_TRUE(Log::contains("grinder_on: missing sprite list index 1 of 1"));
}

}  // namespace
}  // namespace fb
