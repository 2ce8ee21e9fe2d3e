/*
 * Drives the scene manager frame by frame and checks which scene is current, which one is prepared
 * and which component events were recorded. A test enters a start scene, asks for a load or a
 * preparation, then calls frames(), since a load takes effect in a later frame and not in the
 * call. The Probe events and the log gather entries across frames, so tests clear them just before
 * the part they count.
 */
#include "platform/core/scene_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

using test::EngineTest;

// The swap comes before that frame's updates, so the old scene gets its OnDestroy but no further
// Update.
TEST_F(EngineTest, ImmediateLoadReplacesTheSceneAtTheStartOfTheNextFrame) {
  ASSERT_TRUE(enter("first"));
  frames(1);
  Probe::events().clear();
  SceneManager::get().load("second");
  EXPECT_EQ(scene().name(), "first");
  frames(1);
  EXPECT_EQ(scene().name(), "second");
  EXPECT_EQ(scene().buildIndex(), 1);
  EXPECT_EQ(Probe::count("first:Update"), 0u);
  EXPECT_EQ(Probe::count("first:OnDestroy"), 1u);
}

TEST_F(EngineTest, AsyncLoadKeepsTheOldSceneRunningUntilTheSwap) {
  ASSERT_TRUE(enter("first"));
  frames(1);
  Probe::events().clear();
  SceneManager::get().loadAsync("second");
  // The first frame after the request still belongs to the old scene; the second swaps before
  // updating, so the old count stays at 1 while the new scene already has its own Update.
  frames(1);
  EXPECT_EQ(scene().name(), "first");
  EXPECT_EQ(Probe::count("first:Update"), 1u) << "the leaving scene updates while the new one loads";
  frames(1);
  EXPECT_EQ(scene().name(), "second");
  EXPECT_EQ(Probe::count("first:Update"), 1u);
  EXPECT_EQ(Probe::count("second:Update"), 1u);
}

TEST_F(EngineTest, SurvivorsOutliveLoadsWithoutCopies) {
  ASSERT_TRUE(enter("survivor"));
  frames(1);
  // The address is kept so that a copy with the same name would fail the comparison after each
  // load.
  Object* music = scene().findAny("music");
  for (const char* next : {"first", "second", "third"}) {
    SceneManager::get().load(next);
    frames(1);
    EXPECT_EQ(scene().name(), next);
    EXPECT_EQ(scene().findAny("music"), music) << "found through the survivors, the same object";
    EXPECT_EQ(scene().findAny("local"), nullptr);
  }
  // After three loads there is still one root: the survivor was neither dropped nor added twice.
  EXPECT_EQ(SceneManager::get().survivors().roots().size(), 1u);
  Probe::events().clear();
  frames(1);
  EXPECT_EQ(Probe::count("music:Update"), 1u) << "survivors keep updating";
}

TEST_F(EngineTest, LoadByIndexFollowsTheSceneOrder) {
  ASSERT_TRUE(enter("first"));
  ASSERT_TRUE(SceneManager::get().loadIndex(scene().buildIndex() + 2));
  frames(1);
  EXPECT_EQ(scene().name(), "third");
}

TEST_F(EngineTest, APreparedSceneIsBuiltAsleepAndEnteredByItsLoad) {
  ASSERT_TRUE(enter("first"));
  frames(1);
  Probe::events().clear();
  ASSERT_TRUE(SceneManager::get().prepare("second"));
  const Scene* prepared = nullptr;
  // The file is read on a worker: frames run until it is in (two seconds at most).
  for (int f = 0; f < 2000 && !prepared; ++f) {
    frames(1);
    prepared = SceneManager::get().prepared();
    if (!prepared) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(prepared, nullptr);
  EXPECT_EQ(prepared->name(), "second");
  EXPECT_EQ(scene().name(), "first");
  // Comparing the total with one event's count holds however many frames the wait took; an event
  // of any other kind or scene would raise the total alone.
  EXPECT_EQ(Probe::events().size(), Probe::count("first:Update")) << "nothing of the prepared scene ran";
  SceneManager::get().load("second");
  frames(1);
  EXPECT_EQ(&scene(), prepared) << "the load enters the prepared scene itself";
  EXPECT_EQ(Probe::count("second:Update"), 1u);
  EXPECT_EQ(SceneManager::get().prepared(), nullptr);
}

TEST_F(EngineTest, ALoadBeforeThePreparationEndsStillEntersTheScene) {
  for (bool async : {false, true}) {
    ASSERT_TRUE(enter("first"));
    ASSERT_TRUE(SceneManager::get().prepare("second"));
    async ? SceneManager::get().loadAsync("second") : SceneManager::get().load("second");
    // Two frames cover both kinds of load, as an asynchronous one swaps in the second.
    frames(2);
    EXPECT_EQ(scene().name(), "second") << async;
    EXPECT_EQ(SceneManager::get().preparing(), "");
  }
}

TEST_F(EngineTest, ALoadOfAnotherSceneDropsThePreparation) {
  ASSERT_TRUE(enter("first"));
  ASSERT_TRUE(SceneManager::get().prepare("second"));
  // An unknown name is refused and leaves the preparation already under way in place.
  EXPECT_FALSE(SceneManager::get().prepare("nowhere"));
  EXPECT_EQ(SceneManager::get().preparing(), "second");
  frames(3);
  SceneManager::get().load("third");
  frames(1);
  EXPECT_EQ(scene().name(), "third");
  EXPECT_EQ(SceneManager::get().prepared(), nullptr);
  EXPECT_EQ(SceneManager::get().preparing(), "");
}

TEST_F(EngineTest, ABrokenPreparedSceneIsReportedOnceByItsLoad) {
  ASSERT_TRUE(enter("second"));
  Log::clear();
  const int failedBefore = SceneManager::get().failedLoads();
  ASSERT_TRUE(SceneManager::get().prepare("broken"));
  frames(5);
  EXPECT_EQ(SceneManager::get().prepared(), nullptr) << "a scene with errors is not built";
  EXPECT_TRUE(Log::lines().empty()) << "preparing reports nothing";
  SceneManager::get().load("broken");
  frames(2);
  EXPECT_EQ(scene().name(), "second");
  EXPECT_EQ(SceneManager::get().failedLoads(), failedBefore + 1);
  const auto& lines = Log::lines();
  // Preparing stayed silent about the error, so exactly one line means the load reports it, and
  // without doubling.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("unknown component type") != std::string::npos; }),
            1);
  EXPECT_TRUE(Log::contains("scene \"broken\" not entered: 1 error"));
}

}  // namespace
}  // namespace fb
