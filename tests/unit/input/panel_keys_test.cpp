#include "platform/input/panel_keys.hpp"

#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "platform/input/nav_keys.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

// The backend writes the back key before every frame; the panel takes it during the frame.
class PanelKeysTest : public test::EngineTest {
 protected:
  void enterScene(const char* name) {
    ASSERT_TRUE(enter(name));
    frames(1);
    scene().findAny("panel")->setActive(true);
    frames(1);
  }
  int counter() { return scene().findAny("target")->get<Probe>()->counter; }
  /// One frame with the back key held as the backend sets it; whether the scene saw it.
  bool backFrame(bool held) {
    Input::setBackKey(held);
    frames(1);
    return Input::backKeyHeld();
  }
};

TEST_F(PanelKeysTest, BackKeyOverAPanelPressesItsCloseControlAndIsTakenUntilLetGo) {
  enterScene("focus_panels");
  EXPECT_FALSE(backFrame(true)) << "no scene script behind the panel sees the key";
  EXPECT_EQ(counter(), 5) << "the panel's close control, x";
  EXPECT_FALSE(backFrame(true));
  EXPECT_EQ(counter(), 5) << "a held key closes once";
  backFrame(false);
  scene().findAny("panel")->setActive(false);
  frames(1);
  EXPECT_TRUE(backFrame(true)) << "without a panel the scene's own back rule gets it";
  EXPECT_EQ(counter(), 5);
}

TEST_F(PanelKeysTest, APanelNamingNoCloseControlLeavesTheBackKeyToTheScene) {
  enterScene("focus");
  EXPECT_TRUE(backFrame(true));
  EXPECT_EQ(counter(), 0);
}

TEST_F(PanelKeysTest, PauseKeyClosesAShownPanelThroughItsCloseControl) {
  enterScene("focus_panels");
  NavKeys::set(NavKey::Pause, true);
  frames(1);
  NavKeys::set(NavKey::Pause, false);
  frames(1);
  EXPECT_EQ(counter(), 5);
}

}  // namespace
}  // namespace fb
