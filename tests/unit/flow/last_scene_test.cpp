/*
 * Checks that `LastScene` turns the back key into a load of the scene before the current one in
 * the scene order. The component is added from code after the scene's start frame, so it first
 * runs in the next frame a test asks for.
 */
#include "flow/last_scene.hpp"

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/input/input.hpp"
#include "unit/flow/flow_fixture.hpp"

namespace fb {
namespace {

using test::FlowTest;

class LastSceneTest : public FlowTest {
 protected:
  void enterWithLastScene(const std::string& name) {
    enterAndStart(name);
    scene().create("back_key").add<LastScene>();
  }
  // The key state is global and the first-scene test ends with it held, so it is let go before the
  // next test.
  void TearDown() override {
    Input::setBackKey(false);
    FlowTest::TearDown();
  }
};

TEST_F(LastSceneTest, TheBackKeyOpensTheSceneBeforeInTheFirstFrameItIsHeld) {
  struct Case {
    const char* from;
    const char* to;
  };
  // Scenes whose own scripts leave the back key alone (the recipe scenes hand off to
  // "Selection" themselves).
  for (Case c : {Case{"MainMenu", "startup"}, Case{"Selection", "MainMenu"}, Case{"loading", "minigame"}}) {
    SCOPED_TRACE(c.from);
    enterWithLastScene(c.from);
    Input::setBackKey(true);
    frames(1);
    EXPECT_TRUE(SceneManager::get().hasPending()) << "asked for in the first frame the key is held";
    Input::setBackKey(false);
    frames(1);
    EXPECT_EQ(scene().name(), c.to);
    EXPECT_EQ(GameManager::Instance().name, "MainMenu") << "a direct load: the record is not touched";
    endRun();
  }
}

TEST_F(LastSceneTest, InTheFirstSceneTheBackKeyOpensNothing) {
  enterWithLastScene("startup");
  Log::clear();
  Input::setBackKey(true);
  frames(30);
  EXPECT_EQ(scene().name(), "startup");
  // A load that was tried and refused would leave the scene name the same too; the log tells the
  // two apart.
  EXPECT_FALSE(Log::contains("no scene at index"));
}

TEST_F(LastSceneTest, WithoutTheKeyNothingHappens) {
  enterWithLastScene("Selection");
  frames(30);
  EXPECT_EQ(scene().name(), "Selection");
  EXPECT_FALSE(SceneManager::get().hasPending());
}

}  // namespace
}  // namespace fb
