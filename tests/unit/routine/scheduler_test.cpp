/*
 * Starts routines and repeating calls by name on probe components, advances the engine a counted
 * number of frames, and checks which steps have run. The probes write their steps to one shared
 * event list, so tests can count steps even after a probe is gone. A frame is a sixtieth of a
 * second, which turns each wait into an exact number of frames. The counts of live routines and
 * repeating calls show that ended or removed ones leave nothing behind.
 */
#include "platform/core/scheduler.hpp"

#include <gtest/gtest.h>

#include "platform/core/frame_pool.hpp"
#include "platform/core/log.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

using test::EngineTest;

TEST_F(EngineTest, FirstStepRunsInsideTheCallLaterStepsInLaterFrames) {
  ASSERT_TRUE(enter("second"));
  Probe& probe = *scene().find<Probe>();
  // The list is shared by all probes and may already hold events from entering the scene, so it is
  // emptied before the exact comparison below.
  Probe::events().clear();
  probe.call("zeroWaits");
  EXPECT_EQ(Probe::events(), (std::vector<std::string>{"second:zero1"}));
  frames(1);
  EXPECT_EQ(Probe::count("second:zero2"), 1u);
  EXPECT_EQ(Probe::count("second:zero3"), 0u) << "a wait of 0 (or less) still ends in a later frame";
  frames(1);
  EXPECT_EQ(Probe::count("second:zero3"), 1u);
}

TEST_F(EngineTest, WaitOfOneSecondTakesSixtyFrames) {
  ASSERT_TRUE(enter("second"));
  Probe& probe = *scene().find<Probe>();
  Probe::events().clear();
  probe.call("slow");
  // The wait began between frames, so after 59 frames it still lacks a sixtieth of a second.
  frames(59);
  EXPECT_EQ(Probe::count("second:slow2"), 0u);
  frames(1);
  EXPECT_EQ(Probe::count("second:slow2"), 1u);
}

TEST_F(EngineTest, RoutinesRunSideBySide) {
  ASSERT_TRUE(enter("second"));
  Probe& probe = *scene().find<Probe>();
  Probe::events().clear();
  probe.call("slow");
  frames(30);
  // The second routine starts 30 frames after the first. They end at frames 60 and 90, each by its
  // own clock.
  probe.call("slow");
  frames(30);
  EXPECT_EQ(Probe::count("second:slow2"), 1u);
  frames(30);
  EXPECT_EQ(Probe::count("second:slow2"), 2u);
  EXPECT_EQ(Scheduler::get().routineCount(), 0u);
}

TEST_F(EngineTest, RoutineStartedAgainReusesTheFrameOfTheOneBefore) {
  ASSERT_TRUE(enter("second"));
  Probe& probe = *scene().find<Probe>();
  probe.call("slow");
  frames(61);
  ASSERT_EQ(Scheduler::get().routineCount(), 0u);
  // The baseline is taken after one complete run, so the block that run needed is already counted
  // and free for reuse.
  const size_t blocks = frame_pool::heapBlocks();
  for (int i = 0; i < 3; ++i) {
    probe.call("slow");
    frames(61);
  }
  EXPECT_EQ(frame_pool::heapBlocks(), blocks);
  probe.call("slow");
  probe.call("slow");
  EXPECT_EQ(frame_pool::heapBlocks(), blocks + 1) << "two live routines need two frames";
  frames(61);
  // One run before the baseline, three in the loop and two together make six.
  EXPECT_EQ(Probe::count("second:slow2"), 6u);
}

TEST_F(EngineTest, RoutineDiesWithItsSceneAndWithItsComponent) {
  ASSERT_TRUE(enter("second"));
  scene().find<Probe>()->call("slow");
  SceneManager::get().load("third");
  Probe::events().clear();
  // 120 frames is twice the wait, so a surviving routine would certainly have logged its second
  // step.
  frames(120);
  EXPECT_EQ(Probe::count("second:slow2"), 0u);

  Probe& third = *scene().find<Probe>();
  third.call("slow");
  third.object().removeComponent(third);
  frames(120);
  EXPECT_EQ(Probe::count("third:slow2"), 0u);
  EXPECT_EQ(Scheduler::get().routineCount(), 0u);
}

TEST_F(EngineTest, RemovingAComponentStopsOnlyItsOwnRoutinesAndInvokes) {
  ASSERT_TRUE(enter("second"));
  std::vector<Probe*> probes;
  for (const char* name : {"a", "b", "c"}) {
    probes.push_back(&scene().create(name).add<Probe>());
    // The label becomes the prefix of the logged events, which tells the three probes apart in the
    // shared list.
    probes.back()->label = name;
  }
  frames(1);
  Probe::events().clear();
  for (Probe* p : probes) {
    p->call("slow");
    p->InvokeRepeating("bump", 0.1f, 0.1f);
  }
  probes[1]->call("slow");  // an owner with more than one routine
  // The middle owner goes while it has two routines and one repeating call, with its neighbours'
  // entries around them. Its pointer stays in the vector but must not be used from here on.
  probes[1]->object().removeComponent(*probes[1]);
  frames(61);
  EXPECT_EQ(Probe::count("a:slow2"), 1u);
  EXPECT_EQ(Probe::count("b:slow2"), 0u);
  EXPECT_EQ(Probe::count("c:slow2"), 1u);
  EXPECT_GT(probes[0]->counter, 0);
  EXPECT_GT(probes[2]->counter, 0);
  EXPECT_EQ(Scheduler::get().invokeCount(), 2u);
  // The freed places are taken by new routines, which run as any other.
  probes[2]->CancelInvoke("bump");
  probes[0]->call("slow");
  probes[2]->call("slow");
  // Only the two new routines are live, as the earlier ones have ended. Of the two repeating calls
  // left, c's was cancelled, so a's remains.
  EXPECT_EQ(Scheduler::get().routineCount(), 2u);
  EXPECT_EQ(Scheduler::get().invokeCount(), 1u);
  frames(61);
  EXPECT_EQ(Probe::count("a:slow2"), 2u);
  EXPECT_EQ(Probe::count("c:slow2"), 2u);
}

TEST_F(EngineTest, MissingInARoutineEndsItsRemainingSteps) {
  ASSERT_TRUE(enter("second"));
  Probe::events().clear();
  scene().find<Probe>()->call("failing");
  frames(3);
  EXPECT_EQ(Probe::count("second:fail1"), 1u);
  EXPECT_EQ(Probe::count("second:fail2"), 0u);
  // The log line names the scene, object, component and routine, then the object that was not
  // found.
  EXPECT_TRUE(Log::contains("second/probe.Probe.failing: missing object \"nobody\""));
  EXPECT_GE(Probe::count("second:Update"), 3u) << "the frames went on";
}

TEST_F(EngineTest, InvokeRepeatingRunsByNameUntilCancelled) {
  ASSERT_TRUE(enter("second"));
  Probe& probe = *scene().find<Probe>();
  probe.InvokeRepeating("bump", 0.5f, 0.25f);
  frames(29);
  EXPECT_EQ(probe.counter, 0);
  frames(1);
  EXPECT_EQ(probe.counter, 1);
  // The first call comes after 0.5 s, at frame 30, and the next ones every 0.25 s, or 15 frames.
  // Frames 45 and 60 therefore bring the counter to 3.
  frames(30);
  EXPECT_EQ(probe.counter, 3);
  probe.CancelInvoke("bump");
  frames(60);
  EXPECT_EQ(probe.counter, 3);
}

}  // namespace
}  // namespace fb
