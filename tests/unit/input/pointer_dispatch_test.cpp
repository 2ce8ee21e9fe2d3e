/*
 * Loads a scene, moves a pointer over it and checks which object a press, drag or release reaches,
 * with and without a modal panel in the way. Positions are given in world units, turned into
 * screen pixels by Camera and handed to Input; a frame then delivers them. Probe components append
 * what they receive to one shared event list, which is cleared after start-up so that exact
 * comparisons hold. Some checks ask PointerDispatch directly, without a frame. Window size is
 * shared through Camera, so tests that change it set it back at the end.
 */
#include "platform/input/pointer_dispatch.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "platform/input/button.hpp"
#include "platform/input/input.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

class PointerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(enter("pointer"));
    // This frame lets the scene start before the list is cleared, so start-up events can't end up
    // in a test's expected sequence.
    frames(1);
    Probe::events().clear();
  }
  // Runs exactly one frame per call, so two calls with down set give a press and then one drag,
  // not two presses.
  void pointer(Vec3 world, bool down) {
    Input::setPointer(Camera::worldToScreen(world), down);
    frames(1);
  }
  // Every pointer step runs a frame, so Update entries would sit between the pointer events and
  // break the exact list comparisons; they are dropped here.
  std::vector<std::string> pointerEvents() {
    std::vector<std::string> out;
    for (const auto& e : Probe::events()) {
      if (!e.ends_with(":Update")) out.push_back(e);
    }
    return out;
  }
};

TEST_F(PointerTest, TopmostIsHighestOrderThenLatestInHierarchy) {
  struct Case {
    Vec3 at;
    const char* expected;
  };
  // An empty name stands for a null hit, as at (2, 2), where no object lies.
  const Case cases[] = {{{0.6f, 0, 0}, "high"}, {{-0.6f, 0, 0}, "later"}, {{0, 0.9f, 0}, "low"}, {{2, 2, 0}, ""}};
  for (const auto& c : cases) {
    Object* hit = PointerDispatch::hitTest(c.at);
    EXPECT_EQ(hit ? hit->name() : "", c.expected);
  }
}

TEST_F(PointerTest, PressDragReleaseGoToThePressedObject) {
  // Four frames make four events: the first is the press, the next two are drags although one of
  // them does not move, and the last is the release.
  pointer({0.6f, 0, 0}, true);
  pointer({0.6f, 0, 0}, true);
  pointer({-2, -2, 0}, true);  // drag keeps going to the pressed object, wherever the pointer is
  pointer({-2, -2, 0}, false);
  EXPECT_EQ(pointerEvents(), (std::vector<std::string>{"high:down", "high:drag", "high:drag", "high:up"}));
}

// One full click takes the probe's counter from 0 to 3. The press alone must leave it at 0, and
// the two later attempts must leave it at 3.
TEST_F(PointerTest, ButtonFiresOnReleaseOverItselfWhenInteractable) {
  Probe& target = *scene().findAny("target")->get<Probe>();
  Object& button = *scene().findAny("button");
  pointer(button.position(), true);
  EXPECT_EQ(target.counter, 0);
  pointer(button.position(), false);
  EXPECT_EQ(target.counter, 3);

  pointer(button.position(), true);
  pointer({2, 2, 0}, false);  // released elsewhere: no click
  EXPECT_EQ(target.counter, 3);

  button.get<Button>()->setInteractable(false);
  pointer(button.position(), true);
  pointer(button.position(), false);
  EXPECT_EQ(target.counter, 3);
}

TEST_F(PointerTest, PointerWorldFollowsTheLetterboxedCamera) {
  struct Case {
    int w, h;
  };
  // The first two windows share the 9:16 shape at different sizes, the third is wider and the
  // fourth taller. A world point sent to the screen and read back must come out the same in each,
  // so both conversions have to account for the bars alike.
  for (Case c : {Case{540, 960}, Case{1080, 1920}, Case{1000, 960}, Case{540, 1400}}) {
    Camera::setWindowSize(c.w, c.h);
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{2.5f, -4.5f, 0}, Vec3{-1, 3, 0}}) {
      Input::setPointer(Camera::worldToScreen(p), false);
      EXPECT_NEAR(Input::pointerWorld().x, p.x, 1e-3f);
      EXPECT_NEAR(Input::pointerWorld().y, p.y, 1e-3f);
    }
  }
  Camera::setWindowSize(540, 960);
}

TEST_F(PointerTest, PressesBesideTheViewReachNothingWhateverTheWindow) {
  // "parked" waits off screen at x 4.3, in the side band of a wide window; "corner" lies
  // half inside the view's top-right corner.
  struct Press {
    Vec3 at;
    const char* reaches;
  };
  // The view's edges fall between x 2.8 and 3.0 and between y 4.99 and 5.2, so these points test
  // just inside and just outside them.
  const Press presses[] = {
      {{4.3f, -3, 0}, ""},          // on "parked", beside the view
      {{3.0f, 4.8f, 0}, ""},        // on the part of "corner" beside the view
      {{2.7f, 4.8f, 0}, "corner"},  // on its part inside
      {{2.7f, 5.2f, 0}, ""},        // on its part above the view
      {{0.6f, 0, 0}, "high"},       // in the middle
      {{-2.8f, -4.99f, 0}, ""},     // inside the view on no object
  };
  const int windows[][2] = {{540, 960}, {540, 1170}, {450, 1050}, {720, 960}, {1920, 1080}, {1280, 720}};
  for (const auto& w : windows) {
    Camera::setWindowSize(w[0], w[1]);
    for (const Press& p : presses) {
      // Clearing per press keeps a stray event from one point out of the comparison for the next.
      // With no held frame between press and release, a reached object reports down and up but no
      // drag.
      Probe::events().clear();
      pointer(p.at, true);
      pointer(p.at, false);
      const std::vector<std::string> expected =
          *p.reaches ? std::vector<std::string>{std::string(p.reaches) + ":down", std::string(p.reaches) + ":up"}
                     : std::vector<std::string>{};
      EXPECT_EQ(pointerEvents(), expected) << w[0] << "x" << w[1] << " at " << p.at.x << ", " << p.at.y;
    }
  }
  Camera::setWindowSize(540, 960);
}

TEST_F(PointerTest, ADragThatLeavesTheViewKeepsGoingAndAButtonReleasedBesideItDoesNotFire) {
  Camera::setWindowSize(1920, 1080);
  pointer({0.6f, 0, 0}, true);
  pointer({6, 0, 0}, true);  // out of the view, into the side band
  // The pointer's world position is not clamped to the view: x stays 6 in the side band, and the
  // release there still goes to the pressed object.
  EXPECT_NEAR(Input::pointerWorld().x, 6.0f, 1e-3f);
  pointer({6, 0, 0}, false);
  EXPECT_EQ(pointerEvents(), (std::vector<std::string>{"high:down", "high:drag", "high:up"}));

  Probe& target = *scene().findAny("target")->get<Probe>();
  pointer({0, -3, 0}, true);
  pointer({4.3f, -3, 0}, false);  // over "parked", beside the view
  EXPECT_EQ(target.counter, 0);
  Camera::setWindowSize(540, 960);
}

class ModalPanelTest : public PointerTest {
 protected:
  // Calls the engine fixture's SetUp rather than PointerTest's, which would enter the "pointer"
  // scene first. The remaining steps are the same for "modal".
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(enter("modal"));
    frames(1);
    Probe::events().clear();
  }
  Object& object(const char* name) { return *scene().findAny(name); }
};

TEST_F(ModalPanelTest, ShownPanelTakesEveryPressNotOnItsOwnControls) {
  Object& ok = object("ok");
  EXPECT_EQ(PointerDispatch::shownPanel(), &object("panel"));
  EXPECT_EQ(PointerDispatch::hitTest({0, 0.5f, 0}), nullptr);     // on the panel, on no control
  EXPECT_EQ(PointerDispatch::hitTest({1.8f, 3.5f, 0}), nullptr);  // beside it, over the scene behind
  EXPECT_EQ(PointerDispatch::hitTest(ok.position()), &ok);

  // The press and release on the bare panel must leave no trace, so the list compared below starts
  // with the press on "ok".
  pointer({0, 0.5f, 0}, true);
  pointer({0, 0.5f, 0}, false);
  pointer(ok.position(), true);
  pointer(ok.position(), false);
  EXPECT_EQ(pointerEvents(), (std::vector<std::string>{"ok:down", "ok:up"}));
}

TEST_F(ModalPanelTest, HiddenPanelTakesNothing) {
  struct Case {
    const char* how;
    std::function<void(Object&)> hide;
    bool shown;
  };
  const Case cases[] = {
      {"off screen to the left",
       [](Object& p) {
         p.setPosition({-10, 0, 0});
       },
       false},
      {"half off screen",
       [](Object& p) {
         p.setPosition({-4.5f, 0, 0});
       },
       true},
      {"scaled to nothing",
       [](Object& p) {
         p.setLocalScale({0, 0, 0});
       },
       false},
      {"inactive", [](Object& p) { p.setActive(false); }, false},
      {"sprites switched off",
       [](Object& p) {
         p.get<SpriteRenderer>()->setEnabled(false);
         for (const auto& c : p.children()) c->get<SpriteRenderer>()->setEnabled(false);
       },
       false},
  };
  // The scene is entered afresh for each case, so one way of hiding can't carry over into the
  // next. No frame runs between hiding the panel and asking about it, so the answer has to follow
  // the objects' present state. While the panel counts as shown the hit is null; once hidden, the
  // same point reaches "behind".
  for (const auto& c : cases) {
    ASSERT_TRUE(enter("modal"));
    frames(1);
    c.hide(object("panel"));
    EXPECT_EQ(PointerDispatch::shownPanel() != nullptr, c.shown) << c.how;
    Object* hit = PointerDispatch::hitTest({0, 0.5f, 0});
    EXPECT_EQ(hit ? hit->name() : "", c.shown ? "" : "behind") << c.how;
  }
}

TEST_F(ModalPanelTest, TopmostShownPanelTakesThePress) {
  object("top").setActive(true);
  EXPECT_EQ(PointerDispatch::shownPanel(), &object("top"));
  // "ok" belongs to the panel underneath, so its own position gives no hit while "top" is shown.
  EXPECT_EQ(PointerDispatch::hitTest(object("ok").position()), nullptr);
  EXPECT_EQ(PointerDispatch::hitTest(object("close").position()), &object("close"));
}

TEST_F(ModalPanelTest, FlagIsReadFromTheSceneFileAndCopiedWithTheObject) {
  EXPECT_TRUE(object("panel").modal());
  EXPECT_FALSE(object("behind").modal());
  EXPECT_FALSE(object("ok").modal());
  // The copy must be modal too, without the scene file being read again for it.
  EXPECT_TRUE(scene().instantiate(object("panel")).modal());
}

}  // namespace
}  // namespace fb
