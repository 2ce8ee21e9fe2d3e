#include "flow/get_name.hpp"

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "unit/flow/flow_fixture.hpp"

namespace fb {
namespace {

using test::FlowTest;

// On the mode selection each press records a theme name: a tile its own, the minigame
// card (beside its tiles) the name of the tile it stands for.
TEST_F(FlowTest, GetNameRecordsItsOwnNameOrThatOfNameOf) {
  struct Case {
    const char* pressed;
    const char* recorded;
  };
  const Case cases[] = {
      {"minigame_card/space_btn", "space_btn"},
      {"minigame_card/moon_btn", "moon_btn"},
      {"minigame_card", "tropical_btn"},
      {"minigame_card/cave_btn", "cave_btn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressed);
    enterAndStart("Selection");
    Log::clear();
    const Vec3 at = scene().findPath(c.pressed)->position();
    Input::setPointer(Camera::worldToScreen(at), true);
    frames(1);
    Input::setPointer(Camera::worldToScreen(at), false);
    frames(1);
    EXPECT_EQ(GameManager::Instance().clickName, std::optional<std::string>(c.recorded));
    EXPECT_TRUE(Log::contains(std::string(c.recorded) + "-"));
  }
}

}  // namespace
}  // namespace fb
