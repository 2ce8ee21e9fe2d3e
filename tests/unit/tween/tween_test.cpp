/*
 * Checks the Tween handle: its chained setters, the info it reads back, and what it does once its
 * tween has ended. Tweens are made on fixture objects and stepped by frames(), and most results
 * are read through info(), which is empty for an ended tween.
 */
#include "platform/tween/tween.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/log.hpp"
#include "platform/tween/tweens.hpp"
#include "tween_fixture.hpp"

namespace fb {
namespace {

using test::TweenTest;

TEST_F(TweenTest, SettersReturnTheSameHandleForChaining) {
  Object& o = make("o");
  Tween t = tweens::localMoveX(o, 1, 1);
  EXPECT_EQ(t.ease(Ease::InSine).delay(0.5f).id("a"), t);
  EXPECT_EQ(t.info()->id, "a");
}

TEST_F(TweenTest, LoopCountsBelowOneMeanOnceOrEndless) {
  Object& o = make("o");
  // Zero loops is taken as one, and a negative count as endless.
  EXPECT_EQ(tweens::localMoveX(o, 1, 1).loops(0).info()->loops, 1);
  EXPECT_EQ(tweens::localMoveX(o, 1, 1).loops(-5, LoopType::Yoyo).info()->loops, kEndless);
}

TEST_F(TweenTest, DelayCountsOnlyBeforeTheTweenBegins) {
  Object& o = make("o");
  Tween t = tweens::localMoveX(o, 1, 0.5f).ease(Ease::Linear).delay(0.5f);
  frames(1 + 12);  // 0.2 s of the delay waited
  t.delay(0.3f);   // 0.1 s left
  frames(6);
  EXPECT_TRUE(t.info()->begun);
  EXPECT_NEAR(o.localPosition().x, 0, 1e-5f);
  t.delay(5);  // too late: no effect
  // The 30 frames finish the half-second move, which they could not do if the 5 s delay had
  // counted.
  frames(30);
  EXPECT_NEAR(o.localPosition().x, 1, 1e-5f);
}

TEST_F(TweenTest, ALaterCompletionReplacesTheEarlierOne) {
  Object& o = make("o");
  int first = 0, second = 0;
  tweens::localMoveX(o, 1, 0.1f).onComplete([&] { ++first; }).onComplete([&] { ++second; });
  frames(1 + 6);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, SnappingRoundsEveryWrittenPosition) {
  Object& o = make("o");
  tweens::localMove(o, {3, -2, 0}, 1).ease(Ease::Linear).snapping();
  // One beginning frame plus the full 60, so the end value is checked as well as the steps
  // between.
  for (int i = 0; i < 61; ++i) {
    frames(1);
    EXPECT_EQ(o.localPosition().x, std::round(o.localPosition().x));
    EXPECT_EQ(o.localPosition().y, std::round(o.localPosition().y));
  }
  EXPECT_EQ(o.localPosition(), Vec3(3, -2, 0));
}

TEST_F(TweenTest, InfoReportsProgressAndPause) {
  Object& o = make("o");
  Tween t = tweens::scale(o, {2, 2, 2}, 1).delay(0.25f);
  EXPECT_FALSE(t.info()->begun);
  frames(1 + 30);
  EXPECT_TRUE(t.info()->begun);
  // Elapsed time leaves out the delay: 30 frames less 15 of waiting is 0.25 s. Ten paused frames
  // add nothing to it.
  EXPECT_NEAR(t.info()->elapsed, 0.25, 1e-5);
  t.pause();
  frames(10);
  EXPECT_TRUE(t.info()->paused);
  EXPECT_NEAR(t.info()->elapsed, 0.25, 1e-5);
}

TEST_F(TweenTest, HandleOfAnEndedTweenIsInertEvenWhenItsSlotIsReused) {
  Object& o = make("o");
  Tween old = tweens::localMoveX(o, 1, 0.1f);
  frames(1 + 6);
  ASSERT_FALSE(old.isActive());
  Tween fresh = tweens::localMoveX(o, 5, 1).ease(Ease::Linear);  // may take the same slot
  // Calls on the old handle must do nothing, and above all must not reach the fresh tween.
  old.pause();
  old.kill();
  old.ease(Ease::InBack);
  EXPECT_TRUE(fresh.isActive());
  EXPECT_EQ(fresh.info()->ease, Ease::Linear);
  EXPECT_FALSE(fresh.info()->paused);
  EXPECT_FALSE(old.info().has_value());
  EXPECT_FALSE(Tween().isActive());
}

TEST_F(TweenTest, UnknownEaseNameIsLoggedAndKeepsTheEase) {
  Object& o = make("o");
  Tween t = tweens::localMoveX(o, 1, 1).ease(Ease::InCubic).ease("OutBak");
  // A misspelt name leaves the ease set just before it, not the default.
  EXPECT_EQ(t.info()->ease, Ease::InCubic);
  EXPECT_TRUE(Log::contains("unknown ease \"OutBak\""));
}

}  // namespace
}  // namespace fb
