/*
 * Plays short star image lists on a sprite and checks, frame by frame, which image is visible.
 * Each test builds a scene through start(), whose first frame sets the forward play going on
 * "player", then advances the clock and reads the sprite's stem. Backward plays are started by
 * hand on another named object. The scheduler's routine count tells whether a play has ended, so
 * tests that read it first let the forward play run out.
 */
#include "effects/blink_animation.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "effects_fixture.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

using test::EffectsTest;

// Gives a JSON array of quoted image paths for the scene text: 2 gives ["effects/star_00",
// "effects/star_01"] and 0 gives [], the empty list some tests need.
std::string frameList(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "\"effects/star_%02d\"", i);
    out += (i ? ", " : "") + std::string(name);
  }
  return "[" + out + "]";
}

// Has no directory, unlike frameList, because shown() returns only the stem of the sprite's path.
std::string frameName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "star_%02d", i);
  return name;
}

class BlinkAnimationTest : public EffectsTest {
 public:
  /// A scene with the animation on "player" and a "target" for backward plays.
  void start(int frameCount, float time, bool loop) {
    startScene(R"({"name": "player", "sprite": {"image": "square"}, "components": [{"type": "BlinkAnimation",
                    "fields": {"animArray": )" +
               frameList(frameCount) + R"(, "time": )" + std::to_string(time) + R"(, "loop": )" +
               (loop ? "true" : "false") + R"(}}]},
                  {"name": "target", "sprite": {"image": "square"}})");
  }
  std::string shown(const std::string& name) { return std::string(obj(name).require<SpriteRenderer>().sprite.stem()); }
  BlinkAnimation& anim() { return obj("player").require<BlinkAnimation>(); }
};

// Checkpoints count frames from the scene's first frame, in which the forward play starts;
// -1 is the sprite the scene gives the object.
TEST_F(BlinkAnimationTest, ForwardPlayShowsEachFrameOneIntervalAfterTheLast) {
  struct Case {
    const char* name;
    int frames;
    float time;
    bool loop;
    std::vector<std::pair<int, int>> checkpoints;  // (frames after the start, frame shown)
  };
  // At 60 frames a second 0.5 s is 30 frames, so image i first shows at frame 30 * (i + 1). In the
  // loop the seventh change, at frame 210, is index 6 % 3 = 0. Checkpoints such as 29 and 30 pin
  // the change to one exact frame.
  const Case cases[] = {
      {"three frames once", 3, 0.5f, false, {{29, -1}, {30, 0}, {59, 0}, {60, 1}, {90, 2}, {300, 2}}},
      {"three frames in a loop", 3, 0.5f, true, {{90, 2}, {119, 2}, {120, 0}, {150, 1}, {210, 0}, {269, 1}, {270, 2}}},
      {"empty list once", 0, 0.5f, false, {{1, -1}, {60, -1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.frames, c.time, c.loop);
    int at = 0;
    for (const auto& [when, frame] : c.checkpoints) {
      frames(when - at);
      at = when;
      EXPECT_EQ(shown("player"), frame < 0 ? "square" : frameName(frame)) << "at frame " << when;
    }
    EXPECT_FALSE(logged("missing"));
  }
}

TEST_F(BlinkAnimationTest, LoopingAnEmptyListEndsInsteadOfSpinning) {
  start(0, 0.5f, true);
  EXPECT_TRUE(logged("missing frame 0 of animArray"));
  EXPECT_EQ(Scheduler::get().routineCount(), 0u);
  frames(5);
  EXPECT_EQ(shown("player"), "square");
}

TEST_F(BlinkAnimationTest, BackwardPlayShowsFramesThirteenDownToZeroOnTheNamedObject) {
  start(14, 0.1f, false);
  // Fourteen images at 0.1 s take 84 frames; one more lets the routine finish.
  frames(framesFor(1.4f) + 1);  // the forward play is over
  ASSERT_EQ(shown("player"), frameName(13));
  anim().repeatAnimation("target");
  EXPECT_EQ(shown("target"), "square") << "returns at once; the first frame comes one interval later";
  for (int i = 13; i >= 0; --i) {
    frames(framesFor(0.1f));
    EXPECT_EQ(shown("target"), frameName(i));
  }
  EXPECT_EQ(shown("player"), frameName(13)) << "the own object is left alone";
  frames(framesFor(0.1f));
  EXPECT_EQ(Scheduler::get().routineCount(), 0u);
}

TEST_F(BlinkAnimationTest, TwoBackwardPlaysSetTheObjectInTurn) {
  start(14, 0.1f, false);
  anim().repeatAnimation("target");
  frames(3);
  anim().repeatAnimation("target");
  // The plays begin 3 frames apart and each steps every 6 frames, so the object is set every 3
  // frames: 13 by the first play, 13 by the second, then 12 twice, and so on.
  const std::pair<int, int> steps[] = {{3, 13}, {3, 13}, {3, 12}, {3, 12}, {3, 11}};
  for (const auto& [n, frame] : steps) {
    frames(n);
    EXPECT_EQ(shown("target"), frameName(frame));
  }
}

TEST_F(BlinkAnimationTest, BackwardPlayEndsWhereAFrameOrTheObjectIsMissing) {
  struct Case {
    const char* name;
    int frames;
    const char* target;
    const char* logLine;
  };
  const Case cases[] = {
      {"fewer than fourteen frames", 3, "target", "missing frame of animArray index 13 of 3"},
      {"no object of that name", 14, "nobody", "missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.frames, 0.1f, false);
    // 90 frames outlast even the 84-frame forward play. The log is then cleared, so both the
    // message and the routine count below belong to the backward play.
    frames(framesFor(1.5f));
    Log::clear();
    anim().repeatAnimation(c.target);
    frames(framesFor(0.1f));
    EXPECT_TRUE(logged(c.logLine));
    EXPECT_EQ(shown("target"), "square");
    EXPECT_EQ(Scheduler::get().routineCount(), 0u) << "the play has ended";
  }
}

TEST_F(BlinkAnimationTest, StatCardAnimationStartsAnotherForwardPlayByName) {
  start(3, 0.5f, false);
  // The forward play needs 90 frames; the extra 10 show it resting on its last image before the
  // call by name restarts it.
  frames(framesFor(1.5f) + 10);
  ASSERT_EQ(shown("player"), frameName(2));
  ASSERT_TRUE(anim().call("statCardAnimation"));
  frames(framesFor(0.5f));
  EXPECT_EQ(shown("player"), frameName(0));
}

}  // namespace
}  // namespace fb
