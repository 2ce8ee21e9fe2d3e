/*
 * Tests dragging ingredients to the blender in the making scene. A drag is a series of pointer()
 * calls, each giving a position and whether the button is down: a press, some moves, a release. An
 * item that the blender takes loses its Drag1 component, which is what handedOver() looks for, and
 * the two tween systems show whether a press ended the arrival slide or the hint pulse. One
 * fixture waits until the jug is at rest, the other stops while it is still sliding.
 */
#include "recipe/drag1.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "effects/scale_btn_effect.hpp"
#include "platform/argtween/arg_tween_system.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tween_system.hpp"
#include "recipe_fixture.hpp"

namespace fb {
namespace {

class Drag1Test : public test::RecipeTest {
 protected:
  void SetUp() override {
    RecipeTest::SetUp();
    GameManager::Instance().selected_mango = true;
    open("making");
    // Longer than the 0.5 s slide, so the position at the press is also the jug's resting place.
    frames(framesFor(0.6f));  // the jug has come in
  }
  Bounds grinderBounds() { return object("grinder").require<SpriteRenderer>().bounds(); }
  bool handedOver(const char* name) { return object(name).get<Drag1>() == nullptr; }
};

TEST(Drag1Names, IngredientNumbersByExactName) {
  struct Case {
    const char* name;
    std::optional<int> number;
  };
  // Case and a trailing space both matter, and the two bowls share number 4.
  const Case cases[] = {{"jug", 1},      {"cream_bottle", 2}, {"milk", 3}, {"bowlp", 4}, {"bowlm", 4},
                        {"ice_bowl", 5}, {"grinder", {}},     {"Jug", {}}, {"jug ", {}}, {"", {}}};
  for (const auto& c : cases) EXPECT_EQ(Drag1::ingredientNumber(c.name), c.number) << c.name;
}

TEST(Drag1Names, HintEndsOnPressForAllButTheIceBowl) {
  // This list is separate from the ingredient numbers: the grinder is on it without having a
  // number, while the ice bowl has number 5 and is not.
  for (const char* name : {"jug", "cream_bottle", "milk", "bowlp", "bowlm", "grinder"}) {
    EXPECT_TRUE(Drag1::dropsHintOnPress(name)) << name;
  }
  for (const char* name : {"ice_bowl", "cap", "next", ""}) EXPECT_FALSE(Drag1::dropsHintOnPress(name)) << name;
}

TEST_F(Drag1Test, KeepsTheGripOffsetAndReturnsToThePressPosition) {
  Object& jug = object("jug");
  const Vec3 start = jug.position();
  // The press is 0.3 right of the pivot and 0.2 below it, and that gap is kept: with the pointer
  // at 1.5, -3.5 the pivot belongs at 1.2, -3.3.
  pointer(start + Vec3{0.3f, -0.2f, 0}, true);
  pointer({1.5f, -3.5f, 0}, true);
  EXPECT_NEAR(jug.position().x, 1.2f, 1e-3f);
  EXPECT_NEAR(jug.position().y, -3.3f, 1e-3f);
  pointer({1.9f, -4.0f, 0}, true);
  EXPECT_NEAR(jug.position().x, 1.6f, 1e-3f);
  EXPECT_NEAR(jug.position().y, -3.8f, 1e-3f);
  pointer({1.9f, -4.0f, 0}, false);
  EXPECT_NEAR(jug.position().x, start.x, 1e-4f);
  EXPECT_NEAR(jug.position().y, start.y, 1e-4f);
  EXPECT_FALSE(handedOver("jug"));
}

// Where the drag puts the jug's pivot, as a fraction of the way across the blender's
// bounds (0 the min edge, 1 the max edge) plus a margin in world units.
struct DropCase {
  float fx, fy;
  Vec2 margin;
  bool taken;
};

// Names the case in the test list.
void PrintTo(const DropCase& c, std::ostream* os) {
  *os << "at " << c.fx << "," << c.fy << " plus " << c.margin.x << "," << c.margin.y
      << (c.taken ? " taken" : " refused");
}

class Drag1DropTest : public Drag1Test, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drag1DropTest, TakesTheDropOnlyWithThePivotStrictlyInsideTheBlender) {
  const DropCase c = GetParam();
  const Bounds b = grinderBounds();
  // For example, fx 1 with a margin of 0.02 lies just beyond the right edge, and with -0.02 just
  // within it.
  const Vec3 pivot{b.min.x + c.fx * (b.max.x - b.min.x) + c.margin.x, b.min.y + c.fy * (b.max.y - b.min.y) + c.margin.y,
                   0};
  pointer(object("jug").get<Collider2D>()->worldCenter(), true);
  pointer(pivot, true);
  // Checked with the button still down: the blender takes the item during the move, not on
  // release.
  EXPECT_EQ(handedOver("jug"), c.taken);
  pointer(pivot, false);
  if (!c.taken) {
    // A refused jug goes back to its resting place.
    EXPECT_NEAR(object("jug").position().x, 2.15f, 1e-4f);
  }
}

// The points keep 0.02 away from the edges, so rounding cannot decide a case.
INSTANTIATE_TEST_SUITE_P(Edges, Drag1DropTest,
                         ::testing::Values(DropCase{1, 0.5f, {0.02f, 0}, false}, DropCase{1, 0.5f, {-0.02f, 0}, true},
                                           DropCase{0.5f, 0, {0, -0.02f}, false}, DropCase{0.5f, 0, {0, 0.02f}, true},
                                           DropCase{0.5f, 1, {0, 0.02f}, false}, DropCase{0, 1, {0.02f, -0.02f}, true},
                                           DropCase{0, 0.5f, {-0.02f, 0}, false}, DropCase{0.5f, 0.5f, {0, 0}, true}));

TEST_F(Drag1Test, AnObjectOutsideTheTableOnlyMovesAndEndsItsHint) {
  Object& grinder = object("grinder");
  grinder.add<Collider2D>().size = {2, 4};
  grinder.add<ScaleBtnEffect>();
  // The grinder needs a collider to be pressed, a pulse to lose and a Drag1 to be moved. It has no
  // ingredient number, so it is not taken even though its pivot is inside the blender's bounds,
  // which are its own.
  grinder.add<Drag1>();
  frames(1);  // the pulse starts
  ASSERT_FALSE(ArgTweenSystem::get().tweensOf(grinder).empty());
  const Vec3 start = grinder.position();
  pointer(start, true);
  EXPECT_EQ(grinder.get<ScaleBtnEffect>(), nullptr);
  EXPECT_TRUE(ArgTweenSystem::get().tweensOf(grinder).empty());
  pointer(start + Vec3{0.1f, 0.1f, 0}, true);  // still inside its own bounds
  EXPECT_NEAR(grinder.position().x, start.x + 0.1f, 1e-3f);
  EXPECT_NE(grinder.get<Drag1>(), nullptr);
  pointer(start, false);
  EXPECT_NEAR(grinder.position().y, start.y, 1e-4f);
}

// The jug's arrival slide (0.5 s) is still carrying it when it is pressed.
class Drag1SlideTest : public Drag1Test {
 protected:
  // Calls the base set-up directly instead of Drag1Test's, whose 0.6 s wait would let the slide
  // finish.
  void SetUp() override {
    RecipeTest::SetUp();
    GameManager::Instance().selected_mango = true;
    open("making");
    frames(framesFor(0.25f));  // its grip is in view by now; presses beside the view reach nothing
    ASSERT_FALSE(TweenSystem::get().tweensOf(object("jug")).empty());
  }
  Vec3 grip() { return object("jug").get<Collider2D>()->worldCenter(); }
};

TEST_F(Drag1SlideTest, APressEndsTheSlideAndTheHeldItemFollowsThePointer) {
  Object& jug = object("jug");
  const Vec3 pressedAt = jug.position();
  ASSERT_GT(pressedAt.x, 2.2f) << "still on its way in";
  // Measured before the press. While the item is held, its pivot must stay at the pointer plus
  // this offset.
  const Vec3 offset = pressedAt - grip();
  pointer(grip(), true);
  EXPECT_TRUE(TweenSystem::get().tweensOf(jug).empty());
  for (Vec3 p : {Vec3{1.5f, -3.5f, 0}, Vec3{1.2f, -3.8f, 0}}) {
    pointer(p, true);  // the frame's tween phase runs after the drag: nothing moves it back
    EXPECT_NEAR(jug.position().x, p.x + offset.x, 1e-3f);
    EXPECT_NEAR(jug.position().y, p.y + offset.y, 1e-3f);
  }
  pointer({1.2f, -3.8f, 0}, false);  // let go: to where the slide was taking it
  EXPECT_NEAR(jug.position().x, 2.15f, 1e-4f);
  EXPECT_NEAR(jug.position().y, -1.48f, 1e-4f);
  // Longer than the rest of the slide would take, so a tween that had survived the press would
  // show here.
  frames(framesFor(0.5f));
  EXPECT_NEAR(jug.position().x, 2.15f, 1e-4f);
}

TEST_F(Drag1SlideTest, TheBlenderTakesTheItemWhereItIsDrawn) {
  const Bounds b = grinderBounds();
  const Vec3 offset = object("jug").position() - grip();
  const Vec3 pivot{0.5f * (b.min.x + b.max.x), 0.5f * (b.min.y + b.max.y), 0};
  pointer(grip(), true);
  // Taking the offset away from the pointer puts the jug's pivot, not the pointer, on the centre
  // of the blender.
  pointer(pivot - offset, true);
  EXPECT_TRUE(handedOver("jug"));
  EXPECT_TRUE(b.contains2D(object("jug").position()));
}

class Drag1HintTest : public Drag1Test, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(Drag1HintTest, PressEndsTheHintPulseOfListedNamesOnly) {
  const auto [name, kept] = GetParam();
  Object& item = object(name);
  item.setPosition({1.5f, -3.0f, 0});
  // Each part is added only if the item does not have it yet, so there is a single pulse and a
  // single drag to check.
  if (!item.get<ScaleBtnEffect>()) item.add<ScaleBtnEffect>();
  if (!item.get<Drag1>()) item.add<Drag1>();
  frames(1);
  ASSERT_FALSE(ArgTweenSystem::get().tweensOf(item).empty());
  pointer(item.get<Collider2D>()->worldCenter(), true);
  // The component and its running tweens must agree: both are gone for the jug, both remain for
  // the ice bowl.
  EXPECT_EQ(item.get<ScaleBtnEffect>() != nullptr, kept);
  EXPECT_EQ(!ArgTweenSystem::get().tweensOf(item).empty(), kept);
  pointer(item.position(), false);
}

INSTANTIATE_TEST_SUITE_P(Items, Drag1HintTest, ::testing::Values(std::pair{"jug", false}, std::pair{"ice_bowl", true}));

TEST_F(Drag1Test, RaisesDownMoveAndUpInOrder) {
  Drag1& drag = object("jug").require<Drag1>();
  std::vector<std::string> seen;
  drag.subscribeDown([&] { seen.push_back("down"); });
  const int move = drag.subscribeMove([&] { seen.push_back("move"); });
  drag.subscribeUp([&] { seen.push_back("up"); });
  const Vec3 grip = object("jug").get<Collider2D>()->worldCenter();
  pointer(grip, true);
  pointer({1.5f, -3.5f, 0}, true);
  pointer({1.6f, -3.5f, 0}, true);
  drag.unsubscribeMove(move);
  // The third move comes after the handler was removed, so only two are recorded. The up handler
  // is untouched and still runs, and the press itself raises down without a move.
  pointer({1.7f, -3.5f, 0}, true);
  pointer({1.7f, -3.5f, 0}, false);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "move", "move", "up"}));
}

}  // namespace
}  // namespace fb
