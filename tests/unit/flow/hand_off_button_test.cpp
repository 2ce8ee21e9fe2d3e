#include "flow/hand_off_button.hpp"

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "unit/flow/flow_fixture.hpp"

namespace fb {
namespace {

using test::FlowTest;

// Go hands off as a back key does: the record names the target, and the loading screen
// replaces the scene at the start of the next frame.
TEST_F(FlowTest, HandOffButtonGoOpensTheLoadingScreenForItsTarget) {
  for (const char* target : {"MainMenu", "Selection"}) {
    SCOPED_TRACE(target);
    enterAndStart("fruit_selection");
    auto& button = scene().create("back").add<HandOffButton>();
    button.target = target;
    button.Go();
    EXPECT_EQ(GameManager::Instance().name, target);
    EXPECT_TRUE(SceneManager::get().hasPending()) << "asked for in the frame of the press";
    frames(1);
    EXPECT_EQ(scene().name(), "loading");
  }
}

TEST_F(FlowTest, HandOffButtonWithoutATargetStaysAndSaysSo) {
  enterAndStart("Selection");
  GameManager::Instance().name = "fruit_selection";
  Log::clear();
  scene().create("back").add<HandOffButton>().Go();
  frames(1);
  EXPECT_EQ(scene().name(), "Selection");
  EXPECT_EQ(GameManager::Instance().name, "fruit_selection");
  EXPECT_TRUE(Log::contains("no target scene"));
}

}  // namespace
}  // namespace fb
