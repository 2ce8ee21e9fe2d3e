#include "effects/choice_mark.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"

namespace fb {
namespace {

using test::EffectsTest;
using test::expectNear;

// A picker of three cards standing for choices 1, 2 and 5, a title without a button and
// a card bound with a text argument; the mark starts hidden, as in the scenes.
class ChoiceMarkTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    startScene(R"(
      {"name": "target", "components": [{"type": "Probe"}]},
      {"name": "picker", "position": [0, -3],
       "children": [
         {"name": "title", "position": [0, 1]},
         {"name": "card_a", "position": [-1, 0], "scale": [0.8, 0.8], "sprite": {"image": "square"},
          "button": {"target": "target", "component": "Probe", "operation": "bumpBy", "arg": 1}},
         {"name": "card_b", "position": [0, 0], "scale": [0.8, 0.8], "sprite": {"image": "square"},
          "button": {"target": "target", "component": "Probe", "operation": "bumpBy", "arg": 2}},
         {"name": "card_c", "position": [1, 0], "rotation": 10, "scale": [0.8, 0.8], "sprite": {"image": "square"},
          "button": {"target": "target", "component": "Probe", "operation": "bumpBy", "arg": 5}},
         {"name": "mark", "active": false, "scale": [3, 3], "sprite": {"image": "square", "order": 5},
          "components": [{"type": "ChoiceMark", "fields": {"cards": "picker"}}]}
       ]})");
  }
  ChoiceMark& mark() { return obj("mark").require<ChoiceMark>(); }
};

TEST_F(ChoiceMarkTest, StartsHidden) {
  EXPECT_FALSE(obj("mark").activeSelf());
  EXPECT_EQ(mark().markedCard(), nullptr);
}

// Each choice moves the mark onto the card bound with that argument (the card's pose
// exactly: its child at the centre, unturned, unscaled); one no card stands for hides it.
TEST_F(ChoiceMarkTest, SitsOnTheCardOfTheChoice) {
  struct Case {
    int choice;
    const char* card;  // nullptr: hidden
    Vec3 position;
    float rotation;
  };
  const Case cases[] = {
      {2, "card_b", {0, -3, 0}, 0},  {5, "card_c", {1, -3, 0}, 10},
      {1, "card_a", {-1, -3, 0}, 0}, {1, "card_a", {-1, -3, 0}, 0},  // the same choice again
      {3, nullptr, {}, 0},                                           // between the cards' arguments
      {0, nullptr, {}, 0},           {5, "card_c", {1, -3, 0}, 10},  // shown again after being hidden
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    mark().markChoice(c.choice);
    frames(1);
    Object& m = obj("mark");
    if (!c.card) {
      EXPECT_FALSE(m.activeSelf());
      EXPECT_EQ(mark().markedCard(), nullptr);
      continue;
    }
    EXPECT_TRUE(m.activeInHierarchy());
    ASSERT_EQ(mark().markedCard(), &obj(c.card));
    EXPECT_EQ(m.parent(), &obj(c.card));
    expectNear(m.position(), c.position);
    EXPECT_NEAR(m.rotation(), c.rotation, 1e-3f);
    expectNear(m.lossyScale(), {0.8f, 0.8f, 1});
  }
}

// The mark goes with its card: hidden with the picker, shown with it again.
TEST_F(ChoiceMarkTest, HidesWithThePicker) {
  mark().markChoice(2);
  obj("picker").setActive(false);
  EXPECT_FALSE(obj("mark").activeInHierarchy());
  obj("picker").setActive(true);
  EXPECT_TRUE(obj("mark").activeInHierarchy());
  EXPECT_EQ(mark().markedCard(), &obj("card_b"));
}

}  // namespace
}  // namespace fb
