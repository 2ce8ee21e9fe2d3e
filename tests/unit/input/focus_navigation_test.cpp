/*
 * Drives keyboard focus through whole frames: a test sets a navigation key or shows and hides
 * objects, runs a frame, and reads which control has the focus. Pressing goes through the same
 * pointer state a finger uses, so the tests also look at the pressed object, the pointer's place
 * and the probe's events. The first fixture uses the "focus" scene; the second reuses its helpers
 * on "focus_panels", where controls come and go.
 */
#include "platform/input/focus_navigation.hpp"

#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "platform/input/nav_keys.hpp"
#include "platform/render/camera.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

class FocusTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(enter("focus"));
    frames(1);
  }
  // Finds hidden objects too, which the tests need to show a panel again. The name must exist in
  // the scene.
  Object& object(const char* name) { return *scene().findAny(name); }
  int counter() { return object("target").get<Probe>()->counter; }
  // A full key stroke takes two frames, one down and one up, because a press fires on the release.
  void key(NavKey k) {
    NavKeys::set(k, true);
    frames(1);
    NavKeys::set(k, false);
    frames(1);
  }
  std::string focused() {
    Object* o = FocusNavigation::get().focused();
    return o ? o->name() : "none";
  }
};

// The names come in reading order, the order in which Next goes through them.
TEST_F(FocusTest, OnlyInteractableControlsInViewAreFocusable) {
  std::vector<std::string> names;
  for (Object* o : FocusNavigation::get().controls()) names.push_back(o->name());
  // "parked" lies beside the view, "off" is not interactable, "ok" is on a hidden panel.
  EXPECT_EQ(names, (std::vector<std::string>{"top_left", "top_right", "middle", "item"}));
}

TEST_F(FocusTest, TheRingShowsAtTheFirstKeyAndMovesInReadingOrder) {
  EXPECT_EQ(focused(), "none");
  key(NavKey::Next);
  EXPECT_EQ(focused(), "top_left");
  EXPECT_TRUE(object("focus_ring").activeInHierarchy());
  EXPECT_TRUE(object("focus_ring").isInterface()) << "photos leave the ring out";
  key(NavKey::Next);
  EXPECT_EQ(focused(), "top_right");
  key(NavKey::Down);
  EXPECT_EQ(focused(), "middle");
  key(NavKey::Previous);
  EXPECT_EQ(focused(), "top_right");
}

TEST_F(FocusTest, PressRunsTheButtonOnceOnTheKeyComingUp) {
  key(NavKey::Next);
  key(NavKey::Down);  // middle: +100
  ASSERT_EQ(focused(), "middle");
  NavKeys::set(NavKey::Press, true);
  frames(3);
  EXPECT_EQ(counter(), 0) << "a held key is a held finger: nothing fires yet";
  // The button counts as pressed for as long as the key is held.
  EXPECT_EQ(Input::pressedObject(), &object("middle"));
  NavKeys::set(NavKey::Press, false);
  frames(1);
  EXPECT_EQ(counter(), 100);
  frames(2);
  // Later frames must not fire the same press again.
  EXPECT_EQ(counter(), 100);
}

TEST_F(FocusTest, AShownModalPanelHoldsTheFocusAlone) {
  key(NavKey::Next);
  object("panel").setActive(true);
  frames(1);
  EXPECT_EQ(focused(), "ok") << "the control under the panel lost the focus";
  // With one control on the panel, every way of moving has to end on it again and not on those
  // underneath.
  for (NavKey k : {NavKey::Next, NavKey::Up, NavKey::Left, NavKey::Previous}) {
    key(k);
    EXPECT_EQ(focused(), "ok");
  }
  key(NavKey::Press);
  // Only the panel's button adds 7, so the press reached nothing below it.
  EXPECT_EQ(counter(), 7);
  object("panel").setActive(false);
  frames(1);
  // The control that had the focus before the panel was shown gets it back.
  EXPECT_EQ(focused(), "top_left");
}

TEST_F(FocusTest, PointerInputHidesTheRing) {
  struct Case {
    const char* how;
    Vec3 at;
    bool down;
  };
  const Case cases[] = {{"a move", {2, -4, 0}, false}, {"a press in place", {0, 0, 0}, true}};
  for (const Case& c : cases) {
    // Puts the pointer at a known place before the key is used, as a move afterwards would hide
    // the ring. The first row then only moves; the second stays at that place and only presses.
    Input::setPointer(Camera::worldToScreen({0, 0, 0}), false);
    frames(1);
    key(NavKey::Next);
    ASSERT_NE(focused(), "none") << c.how;
    Input::setPointer(Camera::worldToScreen(c.at), c.down);
    frames(1);
    EXPECT_EQ(focused(), "none") << c.how;
    EXPECT_FALSE(object("focus_ring").activeInHierarchy()) << c.how;
    // Lets go, so that the next row starts with the pointer up.
    Input::setPointer(Camera::worldToScreen(c.at), false);
    frames(1);
  }
}

TEST_F(FocusTest, AnObjectWithADropIsCarriedThereAsADragWould) {
  // "item" is the fourth control, so four strokes reach it from no focus; the bound ends the loop
  // if it is never reached.
  for (int i = 0; i < 4 && focused() != "item"; ++i) key(NavKey::Next);
  ASSERT_EQ(focused(), "item");
  Probe::events().clear();
  key(NavKey::Press);  // one frame down, one up: the carry still gets a frame at the drop
  frames(1);
  std::vector<std::string> seen;
  for (const auto& e : Probe::events()) {
    // Update comes in every frame and would hide the order of the pointer events.
    if (e.starts_with("item:") && !e.ends_with(":Update")) seen.push_back(e);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"item:down", "item:drag", "item:up"}));
  const Vec3 bin = object("bin").position();
  EXPECT_NEAR(Input::pointerWorld().x, bin.x, 0.01f) << "let go over the drop";
  EXPECT_NEAR(Input::pointerWorld().y, bin.y, 0.01f);
  EXPECT_EQ(focused(), "item") << "a pointer the keys laid down does not hide the ring";
}

TEST_F(FocusTest, PauseKeyPressesTheButtonBoundToThePauseOperation) {
  FocusNavigation::get().pauseOperation = "bumpBy";
  key(NavKey::Pause);
  // The navigation object is shared between tests, so the name is put back before anything is
  // checked.
  FocusNavigation::get().pauseOperation = "Paused_Fun";
  EXPECT_EQ(counter(), 1) << "the first shown control bound to it, the top left one";
}

}  // namespace
}  // namespace fb

namespace fb {
namespace {

class FocusPanelsTest : public FocusTest {
 protected:
  void SetUp() override {
    // Calls the engine's set-up directly, past FocusTest's own, which would enter the "focus"
    // scene first.
    test::EngineTest::SetUp();
    ASSERT_TRUE(enter("focus_panels"));
    frames(1);
  }
  void focusOn(const char* name) {
    for (int i = 0; i < 12 && focused() != name; ++i) key(NavKey::Next);
    // A failed assertion here ends only this helper; the calling test goes on.
    ASSERT_EQ(focused(), name);
  }
};

TEST_F(FocusPanelsTest, APanelStartsOnItsFirstFocusAndGivesTheFocusBackToItsOpener) {
  focusOn("opener");
  object("panel").setActive(true);
  frames(1);
  EXPECT_EQ(focused(), "ok") << "its firstFocus, not the first in reading order";
  key(NavKey::Up);
  EXPECT_EQ(focused(), "x");
  object("panel").setActive(false);
  frames(1);
  EXPECT_EQ(focused(), "opener");
}

TEST_F(FocusPanelsTest, AControlThatGoesHandsTheFocusOnAlongItsRowThenToTheNextRow) {
  struct Case {
    const char* goes;
    const char* then;
  };
  // a2 goes: a3 is next along; a3 goes: a1 is the one left in the row; a1 goes: the next row.
  const Case cases[] = {{"a2", "a3"}, {"a3", "a1"}, {"a1", "other"}};
  focusOn("a2");
  // The rounds build on each other: the hidden controls stay hidden, and each starts on the
  // control the last one handed the focus to.
  for (const Case& c : cases) {
    ASSERT_EQ(focused(), c.goes);
    object(c.goes).setActive(false);
    frames(1);
    EXPECT_EQ(focused(), c.then) << c.goes << " went";
  }
}

TEST_F(FocusPanelsTest, AControlComingInNearerThePlaceOfOneThatWentTakesTheFocus) {
  focusOn("a2");
  object("row").setActive(false);
  frames(1);
  EXPECT_EQ(focused(), "other");
  object("row").setActive(true);
  // Hidden before the frame runs, so a2 itself cannot take the focus back and the choice falls to
  // its neighbour.
  object("a2").setActive(false);
  frames(1);
  EXPECT_EQ(focused(), "a3") << "back in the row, next along from where a2 stood";
  object("row").setActive(false);
  frames(1);
  key(NavKey::Down);  // the player moves on: nothing takes the focus from him now
  // Which control it is does not matter, only that the returning row leaves it alone.
  const std::string chosen = focused();
  object("row").setActive(true);
  frames(1);
  EXPECT_EQ(focused(), chosen);
}

TEST_F(FocusPanelsTest, AFocusGroupIsOneTabStopAndTheArrowsMoveInsideIt) {
  focusOn("other");
  key(NavKey::Next);
  EXPECT_EQ(focused(), "g1");
  key(NavKey::Right);
  EXPECT_EQ(focused(), "g2");
  key(NavKey::Next);
  EXPECT_EQ(focused(), "opener") << "from anywhere in the group, Tab leaves it";
  key(NavKey::Previous);
  // The focus was last on g2 in this group, but that is not remembered.
  EXPECT_EQ(focused(), "g1") << "coming back, the group's first";
  key(NavKey::Previous);
  EXPECT_EQ(focused(), "other");
}

}  // namespace
}  // namespace fb
