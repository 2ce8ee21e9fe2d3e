/*
 * Checks that a pressed object gets a mark popped over it and a colour flash when a given sound
 * answers the press. A small component plays that sound from its press handler, and the scene puts
 * it before the cue on one object and after it on another. Each test presses at an object's
 * position, runs frames, then reads the cross's scale and the sprite's colour. Press and sound are
 * both needed: either one alone must show nothing.
 */
#include "effects/mistake_cue.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/component.hpp"
#include "platform/core/registry.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {

// Answers a press on its object with "buzz", the way the game answers a wrong piece,
// when `wrong` is set.
class TestAnswer : public Component {
 public:
  bool wrong = false;
  void OnPointerDown() override {
    // Played inside the press handler, so the press and its answer fall in the same frame. An
    // object that leaves `wrong` unset, like "fine", takes the press silently.
    if (wrong) scene().require("buzz").require<AudioSource>().Play();
  }
  static void Describe(TypeBuilder<TestAnswer>& t) { t.field("wrong", &TestAnswer::wrong); }
};
FB_REGISTER_COMPONENT(TestAnswer)

namespace {

using test::EffectsTest;
using test::expectNear;

// The answer before the cue on "left", after it on "right": the order of the handlers
// does not matter.
const char* kScene = R"(
  {"name": "buzz", "audio": {"clip": "wrong"}},
  {"name": "cross", "scale": [0, 0, 0], "sprite": {"image": "square", "order": 9}},
  {"name": "left", "position": [-1.5, 0], "sprite": {"image": "square", "color": [0, 0, 1, 1]},
   "collider2d": {"box": [1, 1]},
   "components": [{"type": "TestAnswer", "fields": {"wrong": true}},
                  {"type": "MistakeCue", "fields": {"answer": "buzz", "mark": "cross", "markSize": 0.8,
                                                    "flash": [1, 0, 0, 1], "seconds": 0.6}}]},
  {"name": "right", "position": [1.5, 1], "sprite": {"image": "square"}, "collider2d": {"box": [1, 1]},
   "components": [{"type": "MistakeCue", "fields": {"answer": "buzz", "mark": "cross", "seconds": 0.6}},
                  {"type": "TestAnswer", "fields": {"wrong": true}}]},
  {"name": "fine", "position": [0, -2], "sprite": {"image": "square"}, "collider2d": {"box": [1, 1]},
   "components": [{"type": "TestAnswer"},
                  {"type": "MistakeCue", "fields": {"answer": "buzz", "mark": "cross", "seconds": 0.6}}]}
)";

class MistakeCueTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    startScene(kScene);
  }
  // Runs one frame with the pointer down, then only sets it up: the release is seen in the next
  // frame the test runs.
  void press(const char* name) {
    const Vec3 at = obj(name).position();
    Input::setPointer(Camera::worldToScreen(at), true);
    frames(1);
    Input::setPointer(Camera::worldToScreen(at), false);
  }
  Vec3 crossScale() { return obj("cross").localScale(); }
  Color colorOf(const char* name) { return obj(name).require<SpriteRenderer>().color; }
};

TEST_F(MistakeCueTest, AnAnsweredPressPopsTheCrossOverTheObjectAndFlashesIt) {
  for (const char* name : {"left", "right"}) {
    SCOPED_TRACE(name);
    const Color own = colorOf(name);
    press(name);
    expectNear(obj("cross").position(), obj(name).position());
    EXPECT_GT(colorOf(name).r, 0.9f) << "the flash";
    frames(framesFor(0.3f));
    EXPECT_GT(crossScale().x, 0.5f);
    // 0.3 s and 0.35 s make 0.65 s, just past the cue's 0.6 s, so the cross is gone and the colour
    // restored before the loop presses the next object.
    frames(framesFor(0.35f));
    expectNear(crossScale(), {0, 0, 0});
    EXPECT_EQ(colorOf(name), own) << "back to its own colour";
  }
  EXPECT_NEAR(obj("cross").localScale().x, 0, 1e-6f);
}

TEST_F(MistakeCueTest, TheCrossGrowsToItsSize) {
  press("left");
  frames(framesFor(0.3f));
  // Halfway through the 0.6 s the cross stands at its full markSize, 0.8.
  EXPECT_NEAR(crossScale().x, 0.8f, 1e-3f);
  EXPECT_NEAR(crossScale().y, 0.8f, 1e-3f);
}

TEST_F(MistakeCueTest, APressAnsweredOtherwiseOrAnAnswerWithoutAPressShowsNothing) {
  press("fine");
  frames(framesFor(0.2f));
  expectNear(crossScale(), {0, 0, 0});
  EXPECT_EQ(colorOf("fine"), (Color{1, 1, 1, 1}));
  obj("buzz").require<AudioSource>().Play();  // the game's answer to something else
  frames(framesFor(0.2f));
  expectNear(crossScale(), {0, 0, 0});
  EXPECT_EQ(colorOf("left"), (Color{0, 0, 1, 1}));
}

// The cue hangs on the Play call, not on the clip being audible.
TEST_F(MistakeCueTest, TheCueIsShownWithTheSoundSwitchedOff) {
  AudioSwitches::set(AudioKind::Sound, false);
  press("left");
  frames(framesFor(0.3f));
  AudioSwitches::set(AudioKind::Sound, true);
  EXPECT_GT(crossScale().x, 0.5f);
}

}  // namespace
}  // namespace fb
