#include "platform/tween/loop_timeline.hpp"

#include <gtest/gtest.h>

#include "platform/tween/ease_table.hpp"
#include "platform/tween/tweens.hpp"
#include "tween_fixture.hpp"

namespace fb {
namespace {

using test::kFrame;
using test::TweenTest;

float x(const Object& o) {
  return o.localPosition().x;
}

TEST_F(TweenTest, LoopsRepeatAsTheirTypeSaysAndCompleteOnceAfterTheLast) {
  struct Case {
    LoopType type;
    int loops;
    Ease ease;
    int frame;  // frames after the creation frame; 30 frames per loop
    float expected;
    bool done;
  };
  const Case cases[] = {
      {LoopType::Restart, 3, Ease::Linear, 15, 0.5f, false},
      {LoopType::Restart, 3, Ease::Linear, 30, 1.0f, false},  // a loop's last frame shows its end
      {LoopType::Restart, 3, Ease::Linear, 31, 1.0f / 30.0f, false},
      {LoopType::Restart, 3, Ease::Linear, 75, 0.5f, false},
      {LoopType::Restart, 3, Ease::Linear, 89, 29.0f / 30.0f, false},
      {LoopType::Restart, 3, Ease::Linear, 90, 1.0f, true},
      {LoopType::Yoyo, 2, Ease::Linear, 30, 1.0f, false},
      {LoopType::Yoyo, 2, Ease::Linear, 40, 2.0f / 3.0f, false},
      {LoopType::Yoyo, 2, Ease::OutQuad, 45, 0.75f, false},  // the way back mirrors the ease
      {LoopType::Yoyo, 2, Ease::Linear, 60, 0.0f, true},
      {LoopType::Yoyo, 3, Ease::Linear, 90, 1.0f, true},
      {LoopType::Incremental, 2, Ease::Linear, 30, 1.0f, false},
      {LoopType::Incremental, 2, Ease::Linear, 45, 1.5f, false},
      {LoopType::Incremental, 2, Ease::Linear, 60, 2.0f, true},
      {LoopType::Incremental, 3, Ease::OutQuad, 75, 2.75f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(loopTypeName(c.type)) + " x" + std::to_string(c.loops) + " frame " +
                 std::to_string(c.frame));
    TweenSystem::get().killAll();
    Object& o = make("o");
    int completions = 0;
    tweens::localMoveX(o, 1, 0.5f).ease(c.ease).loops(c.loops, c.type).onComplete([&] { ++completions; });
    frames(1 + c.frame);
    EXPECT_NEAR(x(o), c.expected, 1e-4f);
    EXPECT_EQ(completions, c.done ? 1 : 0);
    frames(100);
    EXPECT_EQ(completions, 1);
    destroy(o);
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
    Object& o = make("o");
    bool completed = false;
    Tween t =
        tweens::localMoveX(o, 1, 0.25f).ease(Ease::Linear).loops(kEndless, type).onComplete([&] { completed = true; });
    frames(1 + 607);  // 40 loops and 7 of the 15 frames of the next one
    EXPECT_FALSE(completed) << loopTypeName(type);
    EXPECT_TRUE(t.isActive());
    const float expected = (type == LoopType::Incremental ? 40.0f : 0.0f) + 7.0f / 15.0f;
    EXPECT_NEAR(x(o), expected, 1e-3f) << loopTypeName(type);
    t.kill();
    destroy(o);
  }
}

TEST_F(TweenTest, BigFrameStepsCrossSeveralLoopsAtOnce) {
  Object& o = make("o");
  int done = 0;
  tweens::localMoveX(o, 1, 0.1f).ease(Ease::Linear).loops(3, LoopType::Incremental).onComplete([&] { ++done; });
  frames(1);
  frames(1, 0.25f);  // 2.5 loops in one frame
  EXPECT_NEAR(x(o), 2.5f, 1e-4f);
  frames(1, 1.0f);
  EXPECT_FLOAT_EQ(x(o), 3);
  EXPECT_EQ(done, 1);
}

TEST(LoopTimeline, ABoundaryWithinAMicrosecondBelongsToTheLoopThatEndsThere) {
  struct Case {
    double seconds;
    int loop;
    float progress;
  };
  const Case cases[] = {{0, 0, 0}, {0.5, 0, 1}, {0.5 + 5e-7, 0, 1}, {0.5 + 1e-4, 1, 2e-4f}, {0.75, 1, 0.5f}};
  for (const auto& c : cases) {
    const LoopPhase p = loopPhase(c.seconds, 0.5f, kEndless, LoopType::Restart);
    EXPECT_EQ(p.loop, c.loop) << c.seconds;
    EXPECT_NEAR(p.progress, c.progress, 1e-5f) << c.seconds;
    EXPECT_FALSE(p.finished);
  }
  EXPECT_TRUE(loopPhase(1.0 - 5e-7, 0.5f, 2, LoopType::Yoyo).finished);
  EXPECT_FALSE(loopPhase(1.0 - 1e-4, 0.5f, 2, LoopType::Yoyo).finished);
}

// Running tweens keep their loop from frame to frame instead of working out a whole phase;
// whatever the frames (boundaries landing on a frame, frames within a microsecond of one,
// frames of no time, frames spanning loops, one going back), every written value must be
// the one the loop timeline gives for the tween's time, bit for bit.
TEST_F(TweenTest, RunningLoopsWriteWhatTheTimelineGivesForEveryFrame) {
  const float steps[] = {kFrame, kFrame, 0.0f, 1e-7f, kFrame, 0.5f, 2e-7f, kFrame, 0.0f, 1.3f, -0.01f, kFrame};
  struct Case {
    float duration;
    int loops;
    LoopType type;
    Ease ease;
  };
  const Case cases[] = {
      {0.5f, kEndless, LoopType::Yoyo, Ease::OutQuad},  // boundaries land on frames
      {0.5f, kEndless, LoopType::Restart, Ease::InOutElastic},
      {0.3f, 40, LoopType::Yoyo, Ease::OutBounce},  // a formula curve
      {0.37f, kEndless, LoopType::Yoyo, Ease::InSine},
      {1.0f / 60.0f, kEndless, LoopType::Restart, Ease::Linear},  // one frame per loop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(loopTypeName(c.type)) + " of " + std::to_string(c.duration) + " s, " +
                 std::string(easeName(c.ease)));
    Object& o = make("o");
    Tween t = tweens::localMoveX(o, 1, c.duration).ease(c.ease).loops(c.loops, c.type);
    for (int f = 0; f < 600 && t.isActive(); ++f) {
      frames(1, steps[f % std::size(steps)]);
      if (!t.isActive()) break;
      // The tween keeps 1 / duration as a float.
      const double perSecond = 1.0f / c.duration;
      const LoopPhase phase = loopPhase(t.info()->elapsed, c.duration, perSecond, c.loops, c.type);
      ASSERT_EQ(x(o), EaseTable::get().at(c.ease, phase.progress)) << "frame " << f;
    }
    t.kill();
    destroy(o);
  }
}

}  // namespace
}  // namespace fb
