/*
 * Checks the order in which an engine frame runs its phases and systems, and how script handlers
 * and operations behave within it. Recorder systems and the scenes' Probe components append to one
 * shared event list, so the order of its strings is the order of execution. The list outlasts a
 * single frame, so tests clear it just before what they measure.
 */
#include "platform/engine.hpp"

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

using test::EngineTest;

// Stands in for a real system and leaves its name in the shared list whenever its phase runs it.
class Recorder : public FrameSystem {
 public:
  explicit Recorder(std::string n) : name(std::move(n)) {}
  void run(float) override { Probe::events().push_back(name); }
  std::string name;
};

TEST_F(EngineTest, FrameRunsItsPhasesInTheDocumentedOrder) {
  ASSERT_TRUE(enter("second"));
  Probe& probe = *scene().find<Probe>();
  // These live on the test's stack, so they are removed from the engine before the test returns.
  Recorder physics("physics"), tweens("tweens"), present("present");
  engine->addSystem(Phase::Physics, physics);
  engine->addSystem(Phase::Tweens, tweens);
  engine->addSystem(Phase::Present, present);
  std::vector<Phase> phases;
  engine->setPhaseObserver([&](Phase p) { phases.push_back(p); });
  probe.call("zeroWaits");
  probe.Invoke("bump", 0.0f);
  // Drops what entering the scene and the call above recorded, leaving the events of one frame.
  Probe::events().clear();
  frames(1);
  // Start comes first because no frame has run since the scene was entered. The routine resumes
  // after Update and before the tweens.
  EXPECT_EQ(Probe::events(), (std::vector<std::string>{"second:Start", "physics", "second:Update", "second:zero2",
                                                       "tweens", "present"}));
  EXPECT_EQ(probe.counter, 1) << "the invoke ran in the routine phase of the next frame";
  // Equal size and matching values mean that each phase ran once, in the order of the enumeration.
  // The size is asserted first because the loop indexes by it.
  ASSERT_EQ(phases.size(), static_cast<size_t>(kPhaseCount));
  for (int i = 0; i < kPhaseCount; ++i) EXPECT_EQ(phases[static_cast<size_t>(i)], static_cast<Phase>(i));
  engine->removeSystem(physics);
  engine->removeSystem(tweens);
  engine->removeSystem(present);
}

TEST_F(EngineTest, SystemsOfAPhaseRunInTheirSlotsWhateverTheOrderTheyWereAdded) {
  Recorder window("window"), audio("audio"), page("page"), first("first"), second("second");
  // Added out of order on purpose. The two without a slot run before the slotted ones, in the
  // order they were added.
  engine->addSystem(Phase::Present, window, PhaseSlot::Window);
  engine->addSystem(Phase::Present, audio, PhaseSlot::Audio);
  engine->addSystem(Phase::Present, first);
  engine->addSystem(Phase::Present, page, PhaseSlot::WebPage);
  engine->addSystem(Phase::Present, second);
  Probe::events().clear();
  frames(1);
  // The engine's own particle simulation sits between audio and window and records nothing.
  EXPECT_EQ(Probe::events(), (std::vector<std::string>{"first", "second", "page", "audio", "window"}));
  // Removing one system leaves the order of the others unchanged.
  engine->removeSystem(audio);
  Probe::events().clear();
  frames(1);
  EXPECT_EQ(Probe::events(), (std::vector<std::string>{"first", "second", "page", "window"}));
  for (Recorder* r : {&window, &page, &first, &second}) engine->removeSystem(*r);
}

TEST_F(EngineTest, WakeHandlersOfAScenePrecedeItsStartHandlers) {
  Probe::events().clear();
  ASSERT_TRUE(enter("first"));
  // Awake and OnEnable have run by the time the scene is entered; Start waits for the first frame.
  EXPECT_EQ(Probe::events(), (std::vector<std::string>{"first:Awake", "first:OnEnable"}));
  frames(1);
  EXPECT_EQ(Probe::events()[2], "first:Start");
}

TEST_F(EngineTest, MissingEndsOnlyTheOperationThatMetIt) {
  ASSERT_TRUE(enter("second"));
  // Gets Start out of the way, so that the list below holds updates alone.
  frames(1);
  Probe& probe = *scene().find<Probe>();
  probe.throwInUpdate = true;
  Probe::events().clear();
  frames(2);
  // The failure ends that one Update call. The next frame calls it again, hence two entries.
  EXPECT_EQ(Probe::events(), (std::vector<std::string>{"second:Update", "second:Update"}));
  EXPECT_TRUE(Log::contains("second/probe.Probe.Update: missing object \"nobody\""));
}

TEST_F(EngineTest, CallByNameChecksNameAndArgument) {
  ASSERT_TRUE(enter("second"));
  Probe& probe = *scene().find<Probe>();
  // An int and a float are both accepted for the number and add 5 + 2 = 7. The text argument and
  // the unknown name return false and leave the counter alone.
  EXPECT_TRUE(probe.call("bumpBy", 5));
  EXPECT_TRUE(probe.call("bumpBy", 2.0f));
  EXPECT_FALSE(probe.call("bumpBy", std::string("x")));
  EXPECT_FALSE(probe.call("noSuchOperation"));
  EXPECT_EQ(probe.counter, 7);
  EXPECT_TRUE(Log::contains("Probe has no operation \"noSuchOperation\""));
}

}  // namespace
}  // namespace fb
