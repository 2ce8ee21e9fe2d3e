/*
 * Checks the squash drawn on a pressed control and the spring that follows its release, frame by
 * frame. The squash shows in localScale() between frames, while code running inside a frame sees
 * the control's own scale; most checks rest on that difference. PressSquash tracks the controls
 * being squashed or springing, and must track none once they have settled. The later tests disturb
 * a held control with tweens, direct writes, deactivation, a scene change or a second press, and
 * check which scale remains.
 */
#include "platform/input/press_feedback.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/input.hpp"
#include "platform/input/press_squash.hpp"
#include "platform/tween/tweens.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Frames that cover `seconds` of game time.
int framesFor(float seconds) {
  // Rounds up to whole frames, but takes off a thousandth first so that float error can't add one:
  // 0.25 s is 15 frames even if the division gives slightly more than 15.
  return static_cast<int>(std::ceil(seconds / kFrame - 1e-3f));
}

class PressFeedbackTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(enter("press"));
    frames(1);
  }
  Object& object(const char* name) { return *scene().findAny(name); }
  // Each call runs one frame, so hold() already includes the first squashed frame and releaseAt()
  // the first frame of the spring. The frame counts below depend on this.
  void pointer(Vec3 world, bool down) {
    Input::setPointer(Camera::worldToScreen(world), down);
    frames(1);
  }
  void hold(Object& o) { pointer(o.position(), true); }
  void releaseAt(Vec3 world) { pointer(world, false); }
  Vec3 scaleOf(const char* name) { return object(name).localScale(); }
};

// Width and height carry the rounding of a multiplication and get a small tolerance; depth is not
// squashed, so it must match exactly.
void expectScale(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
  EXPECT_EQ(actual.z, expected.z) << what;
}

TEST_F(PressFeedbackTest, AHeldControlIsDrawnSquashedAndSpringsBackToExactlyItsOwnScale) {
  struct Case {
    const char* name;
    float squash;  // the factor while held
    float spring;  // seconds
  };
  const Case cases[] = {{"plain", 0.92f, 0.25f}, {"tuned", 0.8f, 0.5f}, {"tile", 0.9f, 0.25f}};
  for (const auto& c : cases) {
    Object& o = object(c.name);
    const Vec3 own = o.localScale();
    hold(o);
    EXPECT_LT(o.localScale().x, own.x) << c.name << ": squashing from the first frame";
    frames(framesFor(PressFeedback::kSquashSeconds));
    expectScale(o.localScale(), {own.x * c.squash, own.y * c.squash, own.z}, c.name);
    // Half a second more of holding must not change the scale: the factor is applied to the own
    // scale, not again to the squashed one.
    frames(30);
    expectScale(o.localScale(), {own.x * c.squash, own.y * c.squash, own.z}, c.name);

    releaseAt(o.position());
    bool overshot = o.localScale().x > own.x;
    const int springFrames = framesFor(c.spring);
    // releaseAt() ran the spring's first frame. For 0.25 s, or 15 frames, this loop runs 13 more,
    // which leaves the check below at frame 14 and the exact comparison at frame 15.
    for (int i = 1; i < springFrames - 1; ++i) {
      frames(1);
      overshot = overshot || o.localScale().x > own.x;
    }
    EXPECT_NE(o.localScale().x, own.x) << c.name << ": still springing a frame before the end";
    frames(1);
    EXPECT_EQ(o.localScale(), own) << c.name << ": exactly its own scale after " << c.spring << " s";
    EXPECT_TRUE(overshot) << c.name << ": a spring goes a little past its size";
    EXPECT_EQ(PressSquash::get().tracked(), 0u) << c.name;
    frames(10);
    EXPECT_EQ(o.localScale(), own) << c.name;
  }
  // Counted over the whole loop: "tile" was pressed in one of the three cases, so each of its
  // events appears once.
  EXPECT_EQ(Probe::count("tile:down"), 1u);
  EXPECT_EQ(Probe::count("tile:up"), 1u);
  EXPECT_EQ(object("target").get<Probe>()->counter, 2) << "both buttons still click";
}

TEST_F(PressFeedbackTest, InsideTheFrameEveryoneSeesTheOwnScale) {
  Object& o = object("tuned");
  const Vec3 own = o.localScale();
  std::vector<Vec3> seen;
  // The observer samples the scale in four phases of each frame. The hold and the 20 frames after
  // it make 21 frames, hence 84 samples.
  engine->setPhaseObserver([&](Phase p) {
    if (p == Phase::SceneChange || p == Phase::Input || p == Phase::Update || p == Phase::Routines) {
      seen.push_back(o.localScale());
    }
  });
  hold(o);
  frames(20);
  // The observer captures locals by reference, so it is removed before the assertion that could
  // leave the test early.
  engine->setPhaseObserver(nullptr);
  ASSERT_EQ(seen.size(), 21u * 4);
  for (const Vec3& s : seen) EXPECT_EQ(s, own);
  EXPECT_LT(o.localScale().x, own.x) << "drawn squashed";
}

TEST_F(PressFeedbackTest, AReleaseOutsideCancelsTheClickAndStillSpringsBack) {
  Object& o = object("plain");
  const Vec3 own = o.localScale();
  hold(o);
  frames(5);
  pointer({2.5f, -4.5f, 0}, true);  // dragged off the button
  EXPECT_LT(o.localScale().x, own.x) << "held is held, wherever the pointer went";
  releaseAt({2.5f, -4.5f, 0});
  // The spring has to finish as it would after a click; the counter then shows that no click came
  // of it.
  frames(framesFor(0.25f));
  EXPECT_EQ(o.localScale(), own);
  EXPECT_EQ(object("target").get<Probe>()->counter, 0);
}

TEST_F(PressFeedbackTest, DisabledButtonsAndButtonsWithoutFeedbackDoNotSquash) {
  for (const char* name : {"off", "silent"}) {
    Object& o = object(name);
    const Vec3 own = o.localScale();
    hold(o);
    // Checked after every frame, since a brief squash would be missed by a look at the end alone.
    for (int i = 0; i < 10; ++i) {
      frames(1);
      EXPECT_EQ(o.localScale(), own) << name;
    }
    releaseAt(o.position());
    EXPECT_EQ(o.localScale(), own) << name;
    EXPECT_EQ(PressSquash::get().tracked(), 0u) << name;
  }
  EXPECT_EQ(object("silent").get<PressFeedback>(), nullptr);
  EXPECT_EQ(object("target").get<Probe>()->counter, 1) << "the silent button still clicks";
}

TEST_F(PressFeedbackTest, ASquashRidesOnARunningScaleTweenAndLeavesTheTweensValue) {
  Object& pressed = object("pulsing");
  // The endless yoyo keeps the own scale moving, so there is no fixed number to compare with; the
  // untouched twin supplies the expected value for each frame.
  Object& twin = object("twin");
  // The same tween on both: the twin shows what the pressed one's scale would be.
  for (Object* o : {&pressed, &twin}) tweens::scale(*o, {1.6f, 1.4f, 1}, 0.7f).loops(-1, LoopType::Yoyo);
  frames(7);
  hold(pressed);
  frames(framesFor(PressFeedback::kSquashSeconds));
  for (int i = 0; i < 40; ++i) {
    frames(1);
    const Vec3 own = twin.localScale();
    expectScale(pressed.localScale(), {own.x * 0.92f, own.y * 0.92f, own.z}, "held on the tween");
  }
  releaseAt(pressed.position());
  frames(framesFor(0.25f));
  for (int i = 0; i < 40; ++i) {
    // Exact equality: once the spring is over, the squash may leave no rounding trace in the
    // tween's value.
    EXPECT_EQ(pressed.localScale(), twin.localScale()) << "frame " << i << " after the spring";
    frames(1);
  }
}

TEST_F(PressFeedbackTest, ATweenThatEndsUnderAHeldControlLeavesItsEndValue) {
  Object& o = object("plain");
  hold(o);
  tweens::scale(o, {1.5f, 1.5f, 1}, 0.2f);
  // The tween takes 12 of these 30 frames. Its end value of 1.5 becomes the own scale, drawn as
  // 1.5 * 0.92 = 1.38 while held.
  frames(30);  // the tween ended while held
  expectScale(o.localScale(), {1.5f * 0.92f, 1.5f * 0.92f, 1}, "held");
  releaseAt(o.position());
  frames(framesFor(0.25f));
  EXPECT_EQ(o.localScale(), (Vec3{1.5f, 1.5f, 1}));
}

TEST_F(PressFeedbackTest, AScaleWrittenBetweenFramesStandsAndIsSquashedFromThen) {
  Object& o = object("plain");
  hold(o);
  frames(10);
  // The write replaces the own scale even though the squashed one was showing: the next frame
  // draws 2 * 0.92 = 1.84, and the release returns to 2, not to the old size.
  o.setLocalScale({2, 2, 1});  // a scenario or a test writes while the squash is drawn
  frames(1);
  expectScale(o.localScale(), {2 * 0.92f, 2 * 0.92f, 1}, "squashed from the written scale");
  releaseAt(o.position());
  frames(framesFor(0.25f));
  EXPECT_EQ(o.localScale(), (Vec3{2, 2, 1}));
}

TEST_F(PressFeedbackTest, SwitchedOffWhileHeldItComesBackAtItsOwnSize) {
  Object& o = object("tuned");
  const Vec3 own = o.localScale();
  hold(o);
  frames(10);
  // The own scale must be back as soon as this call returns, as no frame runs before the check.
  o.setActive(false);  // between frames, while the squash is drawn
  EXPECT_EQ(o.localScale(), own);
  EXPECT_EQ(PressSquash::get().tracked(), 0u);
  releaseAt(o.position());
  o.setActive(true);
  frames(20);
  EXPECT_EQ(o.localScale(), own);
}

TEST_F(PressFeedbackTest, ASceneChangeUnderAHeldSurvivorLetsItSpringBack) {
  // This reference is used again after the scene change, which works because "corner" survives the
  // load.
  Object& corner = object("corner");
  const Vec3 own = corner.localScale();
  hold(corner);
  frames(10);
  ASSERT_TRUE(SceneManager::get().load("pointer"));
  frames(1);
  ASSERT_EQ(scene().name(), "pointer");
  // The pointer stays down, but the new scene forgot the press: no release will come.
  frames(framesFor(0.25f));
  EXPECT_EQ(corner.localScale(), own);
  EXPECT_EQ(PressSquash::get().tracked(), 0u);
}

TEST_F(PressFeedbackTest, PressingAgainWhileSpringingSquashesFromWhereItStands) {
  Object& o = object("tuned");
  const Vec3 own = o.localScale();
  hold(o);
  frames(10);
  releaseAt(o.position());
  // Four frames into a spring of 30, counting the release, so the control is still moving when it
  // is pressed again.
  frames(3);
  const float springing = o.localScale().x;
  hold(o);
  // The limit is a tenth of the own width, half the depth of the full 0.8 squash.
  EXPECT_LT(std::fabs(o.localScale().x - springing), 0.1f * own.x) << "no jump back to full size";
  frames(framesFor(PressFeedback::kSquashSeconds));
  expectScale(o.localScale(), {own.x * 0.8f, own.y * 0.8f, own.z}, "squashed again");
  releaseAt(o.position());
  frames(framesFor(0.5f));
  EXPECT_EQ(o.localScale(), own);
}

}  // namespace
}  // namespace fb
