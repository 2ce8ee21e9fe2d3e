/*
 * The tests follow SceneManager through scene changes. A load only records a request, and the swap
 * happens in a later frame, so each test requests, steps with frames() and then reads the scene
 * and the Probe events. Those counts show on which side of the swap each scene was updated.
 * Objects marked to survive live in a separate set that loads leave alone.
 */
#include "platform/core/scene_manager.hpp"

#include <gtest/gtest.h>

#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

using test::EngineTest;

TEST_F(EngineTest, ImmediateLoadReplacesTheSceneAtTheStartOfTheNextFrame) {
  ASSERT_TRUE(enter("first"));
  frames(1);
  Probe::events().clear();
  SceneManager::get().load("second");
  EXPECT_EQ(scene().name(), "first");
  frames(1);
  EXPECT_EQ(scene().name(), "second");
  EXPECT_EQ(scene().buildIndex(), 1);
  // No update of the old scene: the swap comes before the frame's updates.
  EXPECT_EQ(Probe::count("first:Update"), 0u);
  EXPECT_EQ(Probe::count("first:OnDestroy"), 1u);
}

TEST_F(EngineTest, AsyncLoadKeepsTheOldSceneRunningUntilTheSwap) {
  ASSERT_TRUE(enter("first"));
  frames(1);
  Probe::events().clear();
  SceneManager::get().loadAsync("second");
  frames(1);
  EXPECT_EQ(scene().name(), "first");
  EXPECT_EQ(Probe::count("first:Update"), 1u) << "the leaving scene updates while the new one loads";
  frames(1);
  EXPECT_EQ(scene().name(), "second");
  // Still one, so the old scene gets no update in the frame of the swap, while the new one already
  // has its first.
  EXPECT_EQ(Probe::count("first:Update"), 1u);
  EXPECT_EQ(Probe::count("second:Update"), 1u);
}

TEST_F(EngineTest, SurvivorsOutliveLoadsWithoutCopies) {
  ASSERT_TRUE(enter("survivor"));
  frames(1);
  Object* music = scene().findAny("music");
  for (const char* next : {"first", "second", "third"}) {
    SceneManager::get().load(next);
    frames(1);
    EXPECT_EQ(scene().name(), next);
    // Comparing addresses rules out a copy rebuilt by a load.
    EXPECT_EQ(scene().findAny("music"), music) << "found through the survivors, the same object";
    EXPECT_EQ(scene().findAny("local"), nullptr);
  }
  EXPECT_EQ(SceneManager::get().survivors().roots().size(), 1u);
  Probe::events().clear();
  frames(1);
  // A second copy of "music" would make this count two.
  EXPECT_EQ(Probe::count("music:Update"), 1u) << "survivors keep updating";
}

TEST_F(EngineTest, LoadByIndexFollowsTheSceneOrder) {
  ASSERT_TRUE(enter("first"));
  // Counts from the current scene: "first" has index 0, and two places on is "third".
  ASSERT_TRUE(SceneManager::get().loadIndex(scene().buildIndex() + 2));
  frames(1);
  EXPECT_EQ(scene().name(), "third");
}

}  // namespace
}  // namespace fb
