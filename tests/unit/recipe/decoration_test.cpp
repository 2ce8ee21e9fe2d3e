/*
 * Tests the scene in which the chosen glass gets its background, straw, topping and sticker.
 * openWith() writes the glass number and design to the shared GameManager before it opens the
 * scene, because the scene looks them up as it starts. The tests then call the handlers, by name
 * or directly, and read back the sprites, the chosen flags and the record. Slides and panel delays
 * move on only as the tests run frames.
 */
#include "recipe/decoration.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "recipe_fixture.hpp"

namespace fb {
namespace {

class DecorationTest : public test::RecipeTest {
 protected:
  void openWith(int glassNum, int design) {
    GameManager::Instance().glass_num = glassNum;
    GameManager::Instance().glass_design = design;
    open("decoration");
  }
  decoration& deco() { return scene().require<decoration>(); }
  // The glasses are children 1 to 5 of the decoration object, so the glass number is the child
  // index.
  Object& glassAt(int n) { return deco().object().child(n); }
  const Image& spriteOf(Object& o) { return o.require<SpriteRenderer>().sprite; }
  Object& canvas() { return object("canvas"); }
  // The four panels are the first four children of the canvas.
  int openPanels() {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += canvas().child(i).activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(DecorationTest, TheChosenGlassShowsItsPatternAndThePanelButtonsArriveInTurn) {
  openWith(4, 2);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(glassAt(n).activeSelf(), n == 4) << n;
  EXPECT_EQ(spriteOf(glassAt(4).child(2)), deco().glass_sticker_list[2]);
  // Started 0.5 s in, each 1 s long after its own delay: in place at 2, 2.5 and 3 s.
  struct Arrival {
    const char* name;
    float y;
    float seconds;
  };
  for (const Arrival& a : {Arrival{"background_btn", 2.02042f, 2.0f}, Arrival{"straw_btn", 0.71f, 2.5f},
                           Arrival{"topping_btn", -0.64f, 3.0f}}) {
    SCOPED_TRACE(a.name);
    // A negative result means that the button did not reach its place. Only x is waited for; y is
    // checked once x has arrived.
    EXPECT_FALSE(framesUntil([&] { return std::abs(object(a.name).localPosition().x - 2.479353f) < 1e-4f; }) < 0);
    EXPECT_NEAR(scene().findAny(a.name)->localPosition().y, a.y, 1e-4f);
  }
  EXPECT_NEAR(object("sticker_btn").localPosition().x, 4.6f, 1e-4f) << "only a topping calls it in";
}

TEST_F(DecorationTest, APatternIndexOutsideTheListStopsThePanelButtons) {
  // The list holds six patterns, 0 to 5, so 6 is the first index outside. The failed lookup comes
  // after the glass is switched on and before the buttons are started, so they stay at 4.6 even
  // after 3 s, when the last would be in place.
  openWith(3, 6);
  EXPECT_TRUE(glassAt(3).activeSelf()) << "activated before the lookup";
  frames(framesFor(3.5f));
  EXPECT_NEAR(object("background_btn").localPosition().x, 4.6f, 1e-4f);
  EXPECT_TRUE(Log::contains("missing sprite list index 6 of 6"));
}

// Each choice: its target's sprite, its flag, its record field; an index outside its
// list ends the choice at the lookup, after the click, leaving sprite, flag and record alone.
struct ChoiceCase {
  const char* op;
  int x;
  int flag;  // element of check1, or -1
  int32_t GameManager::*field;
  std::vector<Image> decoration::*list;
  std::vector<long long> target;  // child path under the glass; empty: the scene object
};

// Names the case in the test list.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.op << " " << c.x;
}

class DecorationChoiceTest : public DecorationTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(DecorationChoiceTest, AChoiceDressesTheGlassAndIsRecorded) {
  const ChoiceCase c = GetParam();
  openWith(2, 0);
  // The background belongs to the decoration object itself. The other targets are found by walking
  // down from glass 2: 4 then 0 leads to the topping and on to the sticker, its child.
  Object* target = &deco().object();
  if (!c.target.empty()) target = &glassAt(2);
  for (long long i : c.target) target = &target->child(i);
  const Image before = spriteOf(*target);
  // No case chooses 5, so a write by either call below would show.
  GameManager::Instance().*c.field = 5;
  Log::clear();
  // Silenced first, so that a playing click can only come from the call under test.
  object("s_click").require<AudioSource>().Stop();
  // The handler is found and run, so call() returns true even though the choice ends at the
  // lookup.
  ASSERT_TRUE(deco().call(c.op, Arg(99)));
  EXPECT_TRUE(object("s_click").require<AudioSource>().isPlaying()) << "the click comes first";
  EXPECT_EQ(Log::lines().size(), 1u);
  EXPECT_EQ(spriteOf(*target), before);
  EXPECT_EQ(GameManager::Instance().*c.field, 5);
  if (c.flag >= 0) {
    EXPECT_FALSE(deco().chosen()[static_cast<size_t>(c.flag)]);
  }
  ASSERT_TRUE(deco().call(c.op, Arg(c.x)));
  EXPECT_EQ(spriteOf(*target), (deco().*c.list)[static_cast<size_t>(c.x)]);
  EXPECT_EQ(GameManager::Instance().*c.field, c.x);
  // Only the flag of this choice may be set. The sticker's -1 matches no f, so all three must
  // still be false after it.
  for (int f = 0; f < 3; ++f) EXPECT_EQ(deco().chosen()[static_cast<size_t>(f)], f == c.flag) << f;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DecorationChoiceTest,
    ::testing::Values(ChoiceCase{"background_select", 3, 0, &GameManager::background, &decoration::background_list, {}},
                      ChoiceCase{"straw_select", 1, 1, &GameManager::straw, &decoration::straw_list, {3}},
                      ChoiceCase{"topping_select", 4, 2, &GameManager::topping, &decoration::topping_list, {4}},
                      ChoiceCase{
                          "sticker_select", 2, -1, &GameManager::topping_design, &decoration::sticker_list, {4, 0}}));

TEST_F(DecorationTest, ALaterToppingKeepsTheStickerAndNextNeedsAllThreeFlags) {
  openWith(1, 0);
  // The sticker is a child of the topping with a sprite of its own, which is why a new topping
  // leaves it in place.
  Object& topping = glassAt(1).child(4);
  deco().topping_select(0);
  deco().sticker_select(5);
  deco().topping_select(3);
  EXPECT_EQ(spriteOf(topping), deco().topping_list[3]);
  EXPECT_EQ(spriteOf(topping.child(0)), deco().sticker_list[5]);
  // Straw and topping are now chosen, and two flags out of three must not bring in the next
  // button.
  deco().straw_select(2);
  frames(framesFor(2));
  EXPECT_NEAR(object("next").localPosition().x, 4.6f, 1e-4f) << "no background yet";
  deco().background_select(4);
  EXPECT_EQ(spriteOf(deco().object()), deco().background_list[4]);
  // The move starts anew every frame, so the control closes in on its place rather than
  // arriving after 1 s.
  frames(framesFor(1.0f));
  EXPECT_LT(object("next").localPosition().x, 3.0f);
  frames(framesFor(4.0f));
  EXPECT_NEAR(object("next").localPosition().x, 2.54f, 1e-3f);
  EXPECT_NEAR(object("next").localPosition().y, 3.17f, 1e-3f);
}

TEST_F(DecorationTest, TwoPanelRoutinesWithinAFifthOfASecondLeaveBothOpen) {
  openWith(1, 0);
  ASSERT_TRUE(deco().call("straw_panel"));
  // A panel opens 0.2 s after its call, so right after the call none is open.
  EXPECT_EQ(openPanels(), 0);
  frames(framesFor(0.1f));
  // This call closes the panels at 0.1 s, before the first one has opened, and does not cancel the
  // first routine. That one opens its panel at 0.2 s and this one at 0.3 s, so both are open by
  // 0.4 s.
  ASSERT_TRUE(deco().call("sticker_panel"));
  frames(framesFor(0.3f));
  EXPECT_TRUE(canvas().child(2).activeSelf());
  EXPECT_TRUE(canvas().child(1).activeSelf());
  ASSERT_TRUE(deco().call("background_panel"));
  EXPECT_EQ(openPanels(), 0) << "each routine closes all four first";
  frames(framesFor(0.2f));
  EXPECT_EQ(openPanels(), 1);
  EXPECT_TRUE(canvas().child(3).activeSelf());
}

}  // namespace
}  // namespace fb
