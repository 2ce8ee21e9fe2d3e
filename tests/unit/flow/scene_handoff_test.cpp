#include "flow/scene_handoff.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "unit/flow/flow_fixture.hpp"

namespace fb {
namespace {

using test::FlowTest;

// A scene that hands off prepares the loading screen as it starts, and its hand-off enters
// that built screen, which then prepares the hand-off's target.
TEST_F(FlowTest, AHandOffEntersTheLoadingScreenPreparedWhileTheSceneWasShown) {
  struct Case {
    const char* from;
    const char* to;
  };
  for (const Case c : {Case{"MainMenu", "Selection"}, Case{"Selection", "minigame"}}) {
    SCOPED_TRACE(c.from);
    enterAndStart(c.from);
    EXPECT_EQ(SceneManager::get().preparing(), "loading");
    // Read on a worker, then built in a frame.
    for (int i = 0; i < 500 && !SceneManager::get().prepared(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const Scene* built = SceneManager::get().prepared();
    ASSERT_NE(built, nullptr);
    handOff(c.to, LoadMode::Immediate);
    frames(1);
    ASSERT_EQ(scene().name(), "loading");
    EXPECT_EQ(&scene(), built) << "the prepared screen itself";
    EXPECT_EQ(SceneManager::get().preparing(), c.to);
    endRun();
  }
}

// Another scene being prepared is left alone.
TEST_F(FlowTest, AHandOffSceneKeepsAnotherPreparation) {
  enterAndStart("Selection");
  ASSERT_TRUE(SceneManager::get().prepare("final"));
  prepareHandOff();
  EXPECT_EQ(SceneManager::get().preparing(), "final");
}

}  // namespace
}  // namespace fb
