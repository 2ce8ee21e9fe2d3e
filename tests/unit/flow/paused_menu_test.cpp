/*
 * Checks `Paused_Menu` in the "decoration" scene: its social links, the tweens of its panel and
 * its way back. Much of what it does comes late, as links open after half a second and the panel's
 * tweens wait before they move. The tests therefore look once right after a call and again after
 * running frames.
 */
#include "flow/paused_menu.hpp"

#include <gtest/gtest.h>

#include "platform/argtween/arg_tween_system.hpp"
#include "platform/core/log.hpp"
#include "platform/input/button.hpp"
#include "unit/flow/flow_fixture.hpp"

namespace fb {
namespace {

using test::FlowTest;

class PausedMenuTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    enterAndStart("decoration");
    // The scene owns the menu, so this pointer is good only until another scene is entered. The
    // back test, which enters "startup", adds a menu of its own.
    menu = &scene().require<Paused_Menu>();
  }
  Object& panel() { return scene().require("P_Bg"); }
  bool pressable(const char* name) { return scene().require(name).require<Button>().interactable(); }

  Paused_Menu* menu = nullptr;
};

TEST_F(PausedMenuTest, SocialButtonsOutsideOneToThreeDoNothing) {
  for (int n : {0, 4, -1, 100}) {
    SCOPED_TRACE(n);
    Log::clear();
    // An unchanged routine count shows that no delayed opening was started, which the log alone
    // would not tell.
    const size_t routines = Scheduler::get().routineCount();
    menu->Social_Buttons(n);
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_EQ(Scheduler::get().routineCount(), routines);
  }
  seconds(1);
  EXPECT_TRUE(links.opened().empty());
}

TEST_F(PausedMenuTest, SocialButtonsOpenTheirPagesHalfASecondLater) {
  struct Case {
    int n;
    const char* line;
    const char* url;
  };
  const Case cases[] = {
      {1, "Go To The Facebook Page", "https://www.facebook.com/fruitblendgames"},
      {2, "Go To The G+ Page", "https://x.com/fruitblendgames"},
      {3, "Go To The More Games Link", "https://play.google.com/store/apps/developer?id=Fruit%20Blend%20Games"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    links.reset();
    Log::clear();
    menu->Social_Buttons(c.n);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0], c.line);
    // Half a second is 30 frames of 1/60 s: nothing may open in the first 29, and the page opens
    // in the 30th.
    frames(29);
    EXPECT_TRUE(links.opened().empty());
    frames(1);
    ASSERT_EQ(links.opened().size(), 1u);
    EXPECT_EQ(links.opened()[0], c.url);
  }
}

TEST_F(PausedMenuTest, PauseThenResumeAtOnceLeavesTheButtonsAsResumeSetsThem) {
  menu->Paused_Fun();
  menu->Resume_Fun();
  EXPECT_TRUE(pressable("Paused_Menu"));
  EXPECT_FALSE(pressable("P_Resume_X"));
  // Resuming does not cancel the tween that pausing started. Both are listed in the order they
  // began: the first grows the panel to 1, the second shrinks it to 0.
  const auto tweens = ArgTweenSystem::get().tweensOf(panel());
  ASSERT_EQ(tweens.size(), 2u);
  for (const auto& t : tweens) EXPECT_FLOAT_EQ(t.delay, 0.5f) << "each waits its own 0.5 s";
  EXPECT_EQ(tweens[0].end.x, 1);
  EXPECT_EQ(tweens[1].end.x, 0);
  seconds(1.1f);
  EXPECT_FLOAT_EQ(panel().localScale().x, 0) << "the shrink, started last, writes last";
}

TEST_F(PausedMenuTest, BackInTheFirstSceneOfTheOrderOpensNothing) {
  enterAndStart("startup");
  Object& holder = scene().create("menu");
  Paused_Menu& first = holder.add<Paused_Menu>();
  Log::clear();
  ASSERT_TRUE(first.call("Back_Fun"));
  seconds(1.1f);
  EXPECT_EQ(scene().name(), "startup");
  EXPECT_FALSE(SceneManager::get().hasPending());
  EXPECT_FALSE(Log::contains("no scene at index"));
}

}  // namespace
}  // namespace fb
