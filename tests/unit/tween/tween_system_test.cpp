/*
 * Exercises property tweens at two levels: most tests call the tween system's run step directly on
 * objects outside any scene, and the later engine tests drive whole frames to check phase order
 * and scene changes. Tweens are started through the tweens functions, stepped by frames(), and
 * then judged by the object's transform, the completion counters, the log and the system's tween
 * count. With the direct fixture, a tween's first run only begins it, so counts are written as 1 +
 * n, with 60 frames to the second. The tween system is one shared instance, so both fixtures clear
 * it before and after a test.
 */
#include "platform/tween/tween_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/missing.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tweens.hpp"
#include "support/engine_fixture.hpp"
#include "tween_fixture.hpp"

namespace fb {
namespace {

using test::expectVec;
using test::kFrame;
using test::TweenTest;

float x(const Object& o) {
  return o.localPosition().x;
}

TEST_F(TweenTest, BeginsInItsCreationFrameAndEndsWhenItsDurationHasPassed) {
  // At 1/60 s a frame, 0.5 s is 30 frames, so one frame short of the end x is 29/30 and nothing
  // has completed. The ten extra frames at the end would expose a second completion.
  Object& o = make("o");
  int completions = 0;
  tweens::localMoveX(o, 1, 0.5f).ease(Ease::Linear).onComplete([&] { ++completions; });
  frames(1);  // the creation frame: begun, no time passed yet
  EXPECT_FLOAT_EQ(x(o), 0);
  frames(29);
  EXPECT_NEAR(x(o), 29.0f / 30.0f, 1e-5f);
  EXPECT_EQ(completions, 0);
  frames(1);  // 30 frames = 0.5 s after creation
  EXPECT_FLOAT_EQ(x(o), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(TweenSystem::get().count(), 0u);
  frames(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueAtThatMoment) {
  Object& o = make("o");
  int completions = 0;
  // The delay of 0.25 s is 15 frames, split 10 + 5 around the outside move. The start value is
  // read when the delay ends, not at creation: 15 of 30 frames later x is halfway from 5 to 1,
  // which is 3. Had the start been read at creation, it would be 0.5.
  tweens::localMoveX(o, 1, 0.5f).ease(Ease::Linear).delay(0.25f).onComplete([&] { ++completions; });
  frames(1 + 10);
  EXPECT_FLOAT_EQ(x(o), 0);
  o.setLocalPosition({5, 0, 0});  // moved by someone else during the delay
  frames(5);                      // the delay ends: the tween begins at x = 5
  EXPECT_FLOAT_EQ(x(o), 5);
  frames(15);
  EXPECT_NEAR(x(o), 3, 1e-4f);
  frames(15);
  EXPECT_FLOAT_EQ(x(o), 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenStartedInACompletionChainsFromTheEndAndAdvancesNextFrame) {
  Object& o = make("o");
  // The handle is declared outside the callback because the second tween is made inside run(),
  // while the test needs to look at it afterwards.
  Tween second;
  int secondDone = 0;
  tweens::localMove(o, {1, 0, 0}, 0.5f).ease(Ease::Linear).onComplete([&] {
    second = tweens::localMove(o, {1, 1, 0}, 0.5f).ease(Ease::Linear).onComplete([&] { ++secondDone; });
  });
  frames(31);
  expectVec(o.localPosition(), {1, 0, 0});
  ASSERT_TRUE(second.isActive());
  EXPECT_FALSE(second.info()->begun);  // not advanced in the frame it was created in
  // A tween made during the tween phase gets no separate beginning frame: its first run already
  // advances it by a full step, so y is 1/30 here and the chain loses no time. It completes after
  // 30 runs, not 31.
  frames(1);
  expectVec(o.localPosition(), {1, 1.0f / 30.0f, 0});
  frames(28);
  EXPECT_EQ(secondDone, 0);
  frames(1);  // 0.5 s after the first one ended
  expectVec(o.localPosition(), {1, 1, 0});
  EXPECT_EQ(secondDone, 1);
}

TEST_F(TweenTest, PauseByIdPausesOnlyTweensWithThatId) {
  Object& a = make("a");
  Object& b = make("b");
  Object& c = make("c");
  tweens::localMoveX(a, 1, 0.5f).ease(Ease::Linear).id("straw");
  // This delay is 30 frames long. Twelve pass before the pause and 18 after the resume, so the
  // tween has just reached its start when a, with the same 12 + 18 frames, reaches its end.
  tweens::localMoveX(b, 1, 0.5f).ease(Ease::Linear).id("straw").delay(0.5f);
  tweens::localMoveX(c, 1, 0.5f).ease(Ease::Linear).id("other");
  frames(1 + 12);
  // The returned count covers b as well, although it is still waiting out its delay. An id that
  // matches no tween gives 0.
  EXPECT_EQ(tweens::pause("straw"), 2);
  const float aAtPause = x(a);
  frames(30);
  EXPECT_FLOAT_EQ(x(a), aAtPause);
  EXPECT_FLOAT_EQ(x(c), 1);
  EXPECT_EQ(tweens::resume("straw"), 2);
  frames(18);  // a had 12 frames done, so 18 more finish it
  EXPECT_FLOAT_EQ(x(a), 1);
  EXPECT_NEAR(x(b), 0, 1e-5f);  // its delay was paused too: it only now reaches its start
  EXPECT_EQ(tweens::pause("nothing"), 0);
}

TEST_F(TweenTest, KillByIdOrObjectEndsWithoutCompletion) {
  Object& a = make("a");
  Object& b = make("b");
  bool completed = false;
  Tween ta = tweens::localMoveX(a, 1, 0.5f).id("k").onComplete([&] { completed = true; });
  Tween tb1 = tweens::localMoveX(b, 1, 0.5f).onComplete([&] { completed = true; });
  Tween tb2 = tweens::scale(b, {2, 2, 2}, 0.5f);
  frames(5);
  EXPECT_EQ(tweens::kill("k"), 1);
  // Two tweens run on b, and killing by object ends both whatever their property, while killing by
  // id above took only the one that carried it.
  EXPECT_EQ(tweens::kill(b), 2);
  EXPECT_FALSE(ta.isActive() || tb1.isActive() || tb2.isActive());
  const float frozen = x(a);
  // Sixty frames is well past the half second these tweens would have taken, so a completion or a
  // late write would have shown by now.
  frames(60);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(x(a), frozen);
  EXPECT_EQ(TweenSystem::get().count(), 0u);
}

TEST_F(TweenTest, KillMovesEndsOnlyThePositionTweensOfTheObject) {
  Object& a = make("a");
  Object& other = make("other");
  // Five ways of writing a position: a single axis, local, world, a jump and a shake. All of them
  // count as moves, so killMoves must return 5.
  Tween moves[] = {tweens::localMoveX(a, 1, 0.5f), tweens::localMove(a, {1, 1, 0}, 0.5f),
                   tweens::move(a, {1, 1, 0}, 0.5f), tweens::localJump(a, {1, 0, 0}, 1, 1, 0.5f),
                   tweens::shakePosition(a, 0.5f, 0.2f)};
  // Scale and rotation tweens of the same object must survive, and so must a position tween of
  // another object.
  Tween kept[] = {tweens::scale(a, {2, 2, 2}, 0.5f), tweens::localRotate(a, 90, 0.5f),
                  tweens::localMoveX(other, 1, 0.5f)};
  frames(2);
  EXPECT_EQ(tweens::killMoves(a), 5);
  for (const Tween& t : moves) EXPECT_FALSE(t.isActive());
  for (const Tween& t : kept) EXPECT_TRUE(t.isActive());
}

TEST_F(TweenTest, PauseAndResumeByObjectAndByHandle) {
  Object& a = make("a");
  Tween t = tweens::localMoveX(a, 1, 0.5f).ease(Ease::Linear);
  tweens::scale(a, {2, 2, 2}, 0.5f);
  frames(1 + 15);
  EXPECT_EQ(tweens::pause(a), 2);
  frames(20);
  EXPECT_FLOAT_EQ(x(a), 0.5f);
  // Resuming through the handle wakes only this tween, even though the pause went by object. It
  // had 15 of its 30 frames done and ends after 15 more, leaving the scale tween as the sole entry
  // for a.
  t.resume();
  frames(15);
  EXPECT_FLOAT_EQ(x(a), 1);
  expectVec(a.localScale(), {1.75f, 1.75f, 1.75f}, 1e-4f);  // still paused at OutQuad(0.5)
  EXPECT_TRUE(TweenSystem::get().tweensOf(a).at(0).paused);
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
  Object& o = make("o");
  bool completed = false;
  Tween t = tweens::localMoveX(o, 1, 0.5f).onComplete([&] { completed = true; });
  tweens::localMoveX(o, 2, 0.5f).pause();  // paused ones go too
  frames(10);
  destroy(o);
  // One run after the destruction is enough to drop both tweens, the paused one included. The
  // empty log confirms that a vanished target is not reported as an error.
  frames(1);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(TweenSystem::get().count(), 0u);
  frames(60);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(Log::lines().empty());
}

// Tweens write through a pointer kept from their creation; a completion that destroys the
// object of a later tween in the same frame must stop that tween before it writes.
TEST_F(TweenTest, ATargetDestroyedByACompletionIsNotWrittenLaterInTheFrame) {
  Object& first = make("first");
  Object* later = &make("later");
  // This tween has to be created before the endless one, because tweens run in creation order and
  // the destruction must come first within the frame. The callback also clears the pointer, which
  // stops the loop below and keeps the dead object from being used again.
  tweens::localMoveX(first, 1, 0.1f).onComplete([&] {
    destroy(*later);
    later = nullptr;
  });
  Tween doomed = tweens::localMoveX(*later, 5, 1).loops(kEndless);
  // The completion is due on the seventh run, six frames being 0.1 s. The limit of 20 keeps a
  // completion that never comes from hanging the test.
  for (int f = 0; f < 20 && later != nullptr; ++f) frames(1);
  ASSERT_EQ(later, nullptr);
  EXPECT_FALSE(doomed.isActive());  // ended in the frame of the completion, not written
  frames(1);
  EXPECT_EQ(TweenSystem::get().count(), 0u);
}

class Owner : public Component {};

TEST_F(TweenTest, MissingInACompletionIsLoggedAndTheFrameGoesOn) {
  Object& a = make("a");
  Object& b = make("b");
  Owner& owner = b.add<Owner>();
  bool laterRan = false;
  // All five tweens complete in the same frame, and the one that sets laterRan is created last, so
  // it runs only if each earlier exception was caught on its own.
  tweens::localMoveX(a, 1, 0.1f).id("sip").onComplete([] { throw Missing("object cup"); });
  tweens::localMoveX(a, 1, 0.1f).onComplete([] { throw Missing("child 3"); });
  tweens::localMoveX(b, 1, 0.1f).onComplete(owner, "AddIndication", [] { throw Missing("object mold"); });
  tweens::localMoveX(b, 1, 0.1f).onComplete([] { throw std::runtime_error("bad state"); });
  tweens::localMoveX(b, 1, 0.1f).onComplete([&] { laterRan = true; });
  frames(1 + 6);
  EXPECT_TRUE(laterRan);
  // The log line names its source by the tween's id if it has one, otherwise by the kind of tween.
  // A completion given an owner is named by the owner's object and the label passed with it.
  EXPECT_TRUE(Log::contains("tween sip: missing object cup"));
  EXPECT_TRUE(Log::contains("tween localMoveX: missing child 3"));
  EXPECT_TRUE(Log::contains("tween localMoveX: error: bad state"));
  const std::string* ownerLine = nullptr;
  for (const auto& line : Log::lines()) {
    // Only the two ends of the owner's line are checked, the object name in front and the label
    // with the message behind. What stands between them is left open.
    if (line.ends_with(".AddIndication: missing object mold")) ownerLine = &line;
  }
  ASSERT_NE(ownerLine, nullptr);
  EXPECT_TRUE(ownerLine->starts_with("b.")) << *ownerLine;
}

TEST_F(TweenTest, CompletionIsSkippedWhenItsOwnerIsGone) {
  Object& a = make("a");
  Object& holder = make("holder");
  bool ran = false;
  // The owner sits on another object than the one being moved, so destroying it takes away the
  // callback but not the tween's target.
  tweens::localMoveX(a, 1, 0.1f).onComplete(holder.add<Owner>(), "landing", [&] { ran = true; });
  destroy(holder);
  frames(1 + 6);
  EXPECT_FLOAT_EQ(x(a), 1);  // the tween itself belongs to its object and runs on
  EXPECT_FALSE(ran);
}

TEST_F(TweenTest, SameProperty_BothRunAndTheLaterCreatedWritesLast) {
  Object& o = make("o");
  // The older tween covers 12 units in 60 frames, 0.2 a frame, and stands at 6 after 30.
  tweens::localMoveX(o, 12, 1).ease(Ease::Linear);
  frames(1 + 30);
  EXPECT_FLOAT_EQ(x(o), 6);
  tweens::localMoveX(o, 0, 0.25f).ease(Ease::Linear);
  frames(1);  // the older one writes 6.2 first; the newer one begins from that and writes it
  EXPECT_NEAR(x(o), 6.2f, 1e-4f);
  frames(7);
  // The newer tween has done 7 of its 15 frames from 6.2 towards 0, so 8/15 of the way remains,
  // about 3.31. The older one keeps writing its own value each frame, but that is overwritten
  // before the frame ends.
  EXPECT_NEAR(x(o), 6.2f * 8.0f / 15.0f, 1e-4f);
  frames(8);
  EXPECT_FLOAT_EQ(x(o), 0);  // the later one ends here...
  // The older tween has now had 30 + 1 + 7 + 8 = 46 of its 60 frames, and these 14 finish it. Its
  // values show again once the newer one stops writing.
  frames(14);
  EXPECT_FLOAT_EQ(x(o), 12);  // ...and the older one, still running, ends where it was going
}

TEST_F(TweenTest, DifferentPropertiesOfOneObjectBothWork) {
  Object& o = make("o");
  // Eighteen frames make one 0.3 s loop, and a loop's last frame shows its end value, so the
  // position is checked at its far point. The rotation's 0.5 s loop gets there 12 frames later.
  tweens::localMove(o, {0, -0.2f, 0}, 0.3f).ease(Ease::OutSine).loops(kEndless, LoopType::Yoyo);
  tweens::localRotate(o, 10, 0.5f).ease(Ease::Linear).loops(kEndless, LoopType::Yoyo);
  frames(1 + 18);
  expectVec(o.localPosition(), {0, -0.2f, 0});
  frames(12);
  EXPECT_NEAR(o.localRotation(), 10, 1e-4f);
}

TEST_F(TweenTest, OverlappingShakesShareOneRestValue) {
  Object& o = make("o", {1, 2, 0});
  tweens::shakePosition(o, 0.2f, 0.5f, 30, 90).ease(Ease::Linear);
  frames(1 + 5);
  ASSERT_NE(o.localPosition().x, 1.0f);  // displaced mid-shake
  // This one starts while the object is displaced. If it took the current position as its rest,
  // the object would finish off its place; sharing the first shake's rest brings it back to (1, 2,
  // 0).
  tweens::shakePosition(o, 0.2f, 0.5f, 30, 90).ease(Ease::Linear);
  frames(1 + 30);
  expectVec(o.localPosition(), {1, 2, 0}, 1e-6f);
}

TEST_F(TweenTest, AShakeJoiningARunningOneKeepsTheFirstRestAfterTheFirstEnds) {
  Object& o = make("o", {1, 2, 0});
  tweens::shakePosition(o, 0.2f, 0.5f, 30, 90).ease(Ease::Linear);
  frames(1 + 5);
  tweens::shakePosition(o, 0.3f, 0.5f, 30, 90).ease(Ease::Linear);
  // The first shake lasts 12 frames and has had 14 by now, while the second is at 8 of 18. The
  // third must therefore get the original rest through the second, since the rest value lives as
  // long as any shake of that property is running.
  frames(1 + 8);  // the first has ended, the second runs
  ASSERT_NE(o.localPosition().x, 1.0f);
  tweens::shakePosition(o, 0.2f, 0.5f, 30, 90).ease(Ease::Linear);
  frames(1 + 30);
  expectVec(o.localPosition(), {1, 2, 0}, 1e-6f);
}

TEST_F(TweenTest, ReadBackDescribesEachTweenOfAnObject) {
  Object& o = make("o");
  Object& other = make("other");
  tweens::localMove(o, {1, 2, 0}, 0.5f).ease(Ease::OutBack).delay(0.2f).id("straw").onComplete([] {});
  tweens::rotate(o, 180, 1, RotateMode::Add).loops(2, LoopType::Incremental).ease("InBounce");
  tweens::scale(other, {0, 0, 0}, 5);
  // No frame has run yet, so the settings can be read before a tween begins. The list holds only
  // this object's tweens, in creation order.
  auto list = TweenSystem::get().tweensOf(o);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, TweenKind::LocalMove);
  expectVec(list[0].end, {1, 2, 0});
  EXPECT_FLOAT_EQ(list[0].duration, 0.5f);
  EXPECT_EQ(list[0].ease, Ease::OutBack);
  EXPECT_FLOAT_EQ(list[0].delay, 0.2f);
  EXPECT_EQ(list[0].id, "straw");
  EXPECT_EQ(list[0].loops, 1);
  EXPECT_TRUE(list[0].hasCompletion);
  EXPECT_EQ(list[1].kind, TweenKind::Rotate);
  // A rotation keeps its angle in the x of the end vector.
  EXPECT_FLOAT_EQ(list[1].end.x, 180);
  EXPECT_EQ(list[1].rotateMode, RotateMode::Add);
  EXPECT_EQ(list[1].loops, 2);
  EXPECT_EQ(list[1].loopType, LoopType::Incremental);
  EXPECT_EQ(list[1].ease, Ease::InBounce);
  EXPECT_EQ(list[1].id, "");
  EXPECT_EQ(TweenSystem::get().tweensOf(other).at(0).ease, kDefaultEase);
}

TEST_F(TweenTest, ZeroDurationEndsInItsFirstFrameAndANegativeOneIsTakenAsZero) {
  Object& o = make("o");
  int done = 0;
  // The two tweens write different axes of one position, so the second must leave the 3 just
  // written to x alone. A duration of zero needs no further frame after the beginning one.
  tweens::localMoveX(o, 3, 0).onComplete([&] { ++done; });
  tweens::localMoveY(o, 4, -1).onComplete([&] { ++done; });
  EXPECT_TRUE(Log::contains("taken as 0"));
  frames(1);
  expectVec(o.localPosition(), {3, 4, 0});
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace fb

namespace fb {
namespace {

// The systems inside a running engine: the frame order and scene changes.
class TweenEngineTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    // Clears the shared system once the engine is up, so a test starts with a count of zero.
    TweenSystem::get().killAll();
  }
  void TearDown() override {
    // Tweens go first, before the base class takes down the engine and the objects they write to.
    TweenSystem::get().killAll();
    test::EngineTest::TearDown();
  }
};

TEST_F(TweenEngineTest, AdvancesInTheTweenPhaseAndCompletesInTheFrameItEnds) {
  ASSERT_TRUE(enter("first"));
  Object& child = *scene().findAny("child");
  Phase last = Phase::Present;
  engine->setPhaseObserver([&](Phase p) { last = p; });
  // Starts at a phase other than the expected one, so the last check cannot pass unless the
  // completion really stored something.
  Phase completedAfter = Phase::Present;
  uint64_t completedFrame = 0;
  const uint64_t created = Time::frame();
  tweens::localMoveX(child, 5, 0.5f).onComplete([&] {
    completedAfter = last;
    completedFrame = Time::frame();
  });
  // Thirty engine frames are enough, without the extra beginning frame of the directly driven
  // tests: the end falls in frame created + 30.
  frames(30);
  EXPECT_FLOAT_EQ(child.localPosition().x, 5);
  EXPECT_EQ(completedFrame, created + 30);
  EXPECT_EQ(completedAfter, Phase::Routines);  // inside the tween phase, which follows the routines
}

TEST_F(TweenEngineTest, ASceneChangeEndsTheOldScenesTweensSilently) {
  ASSERT_TRUE(enter("first"));
  bool completed = false;
  tweens::localMoveX(*scene().findAny("child"), 5, 0.5f).onComplete([&] { completed = true; });
  // An endless tween can't finish by itself, so a count of zero after the change shows that it was
  // removed along with its scene.
  tweens::scale(*scene().findAny("root"), {0, 0, 0}, 2).loops(kEndless, LoopType::Yoyo);
  frames(5);
  ASSERT_TRUE(SceneManager::get().load("second"));
  frames(1);
  EXPECT_EQ(TweenSystem::get().count(), 0u);
  frames(60);
  EXPECT_FALSE(completed);
}

// Everything an object shows that a tween can write.
struct Shown {
  // The comparison is exact, with no tolerance, because the two paths are required to agree to the
  // last digit.
  Vec3 localPosition, localScale;
  float localRotation, alpha;
  friend bool operator==(const Shown&, const Shown&) = default;
};
// The object must carry a SpriteRenderer, as the alpha is read from it without a check.
Shown shown(const Object& o) {
  return {o.localPosition(), o.localScale(), o.localRotation(), o.get<SpriteRenderer>()->color.a};
}

// Running tweens take a short path each frame; tweens with incremental loops take the
// general one. In their first loop the two must write exactly the same values, kind by
// kind, whatever the ease, and touch nothing else of the object.
TEST_F(TweenTest, SteadyFramesWriteWhatTheGeneralPathWrites) {
  using Start = std::function<Tween(Object&)>;
  const Start kinds[] = {
      [](Object& o) {
        return tweens::move(o, {3, -2, 1}, 0.5f);
      },
      [](Object& o) {
        return tweens::localMove(o, {3, -2, 1}, 0.5f);
      },
      [](Object& o) { return tweens::localMoveX(o, -4, 0.5f); },
      [](Object& o) { return tweens::localMoveY(o, 5, 0.5f); },
      [](Object& o) { return tweens::rotate(o, 200, 0.5f, RotateMode::Add); },
      [](Object& o) { return tweens::localRotate(o, -75, 0.5f); },
      [](Object& o) {
        return tweens::scale(o, {2, 0.5f, 3}, 0.5f);
      },
      [](Object& o) {
        return tweens::jump(o, {3, 1, 0}, 2, 2, 0.5f);
      },
      [](Object& o) {
        return tweens::localJump(o, {-3, 1, 0}, 1, 3, 0.5f);
      },
      [](Object& o) { return tweens::fade(o, 0.25f, 0.5f); },
  };
  const Ease eases[] = {Ease::Linear, Ease::OutBack, Ease::InOutElastic, Ease::OutBounce};
  // A moved, turned and scaled parent makes local and world values differ, so the world-space
  // kinds have to convert between them on both paths.
  Object& parent = make("parent", {1, 2, 0});
  parent.setLocalRotation(30);
  parent.setLocalScale({2, 2, 1});
  int kind = 0;
  for (const Start& start : kinds) {
    for (Ease ease : eases) {
      SCOPED_TRACE("kind " + std::to_string(kind) + ", ease " + std::string(easeName(ease)));
      Object* o[2];
      for (int k = 0; k < 2; ++k) {
        o[k] = &make("o", {0.5f, -1, 0.25f});
        o[k]->setParent(&parent, false);
        o[k]->setLocalRotation(10);
        o[k]->setLocalScale({1, 1.5f, 1});
        o[k]->add<SpriteRenderer>().color.a = 0.9f;
        // The two objects start out identical and differ only in loop type, which selects the
        // path. Yoyo and incremental loops give the same values until the first loop ends.
        start(*o[k]).ease(ease).loops(2, k == 0 ? LoopType::Yoyo : LoopType::Incremental);
      }
      // One beginning frame and 28 frames of time stay inside the 30-frame first loop. Beyond it
      // the yoyo would turn back while the incremental one went on.
      for (int f = 0; f < 29; ++f) {
        frames(1);
        ASSERT_EQ(shown(*o[0]), shown(*o[1])) << "frame " << f;
      }
      // Ends this pair before the next is made; their objects stay alive until the test is over.
      TweenSystem::get().killAll();
    }
    ++kind;
  }
}

// The short path is chosen when a tween begins; loops and snapping set later still count.
TEST_F(TweenTest, LoopsAndSnappingSetWhileRunningTakeEffect) {
  Object& o = make("o");
  int done = 0;
  Tween t = tweens::localMoveX(o, 10, 1).ease(Ease::Linear).loops(kEndless).onComplete([&] { ++done; });
  frames(31);  // the creation frame and half a second
  EXPECT_NEAR(x(o), 5, 1e-4f);
  t.snapping();
  // With 31 of 60 frames done the plain value would be about 5.17 and is written as 5. Snapping
  // changes only what is written, so switching it off brings back 5.33 on the next frame.
  frames(1);
  EXPECT_EQ(x(o), std::round(x(o)));
  t.snapping(false);
  frames(1);
  EXPECT_NE(x(o), std::round(x(o)));
  // Two loops in all: 32 frames of time have passed, the second loop ends at 120.
  t.loops(2);
  // The new count includes the loop already under way. 32 + 87 = 119 frames leaves the tween one
  // short of its end. The final 10 belongs to a restarting loop; a yoyo would end at 0 and an
  // incremental one at 20.
  frames(87);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(t.isActive());
  frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(x(o), 10.0f);
}

}  // namespace
}  // namespace fb
