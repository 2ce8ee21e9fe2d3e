#include "effects/hide_on_first_press.hpp"

#include <gtest/gtest.h>

#include <string>

#include "effects_fixture.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace fb {
namespace {

using test::EffectsTest;

class HideOnFirstPressTest : public EffectsTest {
 public:
  /// Enters a scene of this name made of these objects, as a load would, and runs its
  /// first frame.
  void enterScene(const std::string& name, const std::string& objects) {
    LoadResult r = readSceneText(name + ".json", "{\"objects\": [" + objects + "]}", name, -1);
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(SceneManager::get().enter(std::move(r)));
    frames(1);
  }
  void tapAt(Vec3 world) {
    Input::setPointer(Camera::worldToScreen(world), true);
    frames(1);
    Input::setPointer(Camera::worldToScreen(world), false);
    frames(1);
  }
  bool hintShown() { return obj("hint").activeSelf(); }
};

// Pressables: "jug" (with a child "spout") on the right, "cup" on the left, and a modal
// panel at the top that is shown only when asked for.
std::string pressables(bool panelShown) {
  return std::string(R"(
    {"name": "jug", "position": [1.5, 0], "sprite": {"image": "square"}, "collider2d": {"box": [1, 1]},
     "children": [{"name": "spout", "position": [0, 1], "sprite": {"image": "square"}, "collider2d": {"box": [0.5, 0.5]}}]},
    {"name": "cup", "position": [-1.5, 0], "sprite": {"image": "square"}, "collider2d": {"box": [1, 1]}},
    {"name": "panel", "modal": true, "active": )") +
         (panelShown ? "true" : "false") + R"(, "position": [0, 3], "sprite": {"image": "square", "order": 80}})";
}

// Which press ends the hint: with a target only a press on it (or on a child of it);
// without one any press, unless a modal panel is shown (it takes every press then).
TEST_F(HideOnFirstPressTest, TheFirstPressThatCountsHidesTheHint) {
  struct Case {
    const char* name;
    const char* fields;
    bool panelShown;
    Vec3 press;
    bool shownAfter;
  };
  const Case cases[] = {
      {"any press, on nothing", "{}", false, {0, -3, 0}, false},
      {"any press, on an object", "{}", false, {-1.5f, 0, 0}, false},
      {"any press, taken by a shown panel", "{}", true, {0, 3, 0}, true},
      {"any press, beside a shown panel", "{}", true, {0, -3, 0}, true},  // it takes those too
      {"target, pressed", R"({"target": "jug"})", false, {1.5f, 0, 0}, false},
      {"target, its child pressed", R"({"target": "jug"})", false, {1.5f, 1, 0}, false},
      {"target, another object pressed", R"({"target": "jug"})", false, {-1.5f, 0, 0}, true},
      {"target, nothing pressed", R"({"target": "jug"})", false, {0, -3, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterScene("hints", pressables(c.panelShown) + R"(,
      {"name": "hint", "position": [0, -1], "components": [{"type": "HideOnFirstPress", "fields": )" +
                            std::string(c.fields) + "}]}");
    frames(3);
    EXPECT_TRUE(hintShown());
    tapAt(c.press);
    EXPECT_EQ(hintShown(), c.shownAfter);
    EXPECT_EQ(obj("hint").require<HideOnFirstPress>().dismissed(), !c.shownAfter);
  }
}

// The hint goes in the frame of the press, not at the release.
TEST_F(HideOnFirstPressTest, GoesInTheFrameOfThePress) {
  enterScene("hints", pressables(false) + R"(,
    {"name": "hint", "components": [{"type": "HideOnFirstPress", "fields": {"target": "jug"}}]})");
  Input::setPointer(Camera::worldToScreen({1.5f, 0, 0}), true);
  frames(1);
  EXPECT_FALSE(hintShown());
}

// keepOnReload hands a dismissal only to the copy of the same scene that replaces it in
// the same scene change; leaving for another scene and coming back shows the hint again.
TEST_F(HideOnFirstPressTest, AReloadOfTheSameSceneKeepsADismissedHintGone) {
  const std::string hintOf =
      R"({"name": "hint", "components": [{"type": "HideOnFirstPress", "fields": {"keepOnReload": )";
  const std::string kept = hintOf + "true}}]}";
  const std::string notKept = hintOf + "false}}]}";
  struct Case {
    const char* name;
    std::string hint;
    bool pressFirst;
    const char* between;  // a scene entered between the two copies, or nullptr
    bool shownAfter;
  };
  const Case cases[] = {
      {"dismissed, reloaded", kept, true, nullptr, false},
      {"not dismissed, reloaded", kept, false, nullptr, true},
      {"dismissed, reloaded without keepOnReload", notKept, true, nullptr, true},
      {"dismissed, another scene in between", kept, true, "menu", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterScene("start", R"({"name": "title"})");
    frames(5);
    enterScene("board", c.hint);
    if (c.pressFirst) tapAt({0, -3, 0});
    EXPECT_EQ(hintShown(), !c.pressFirst);
    if (c.between) {
      enterScene(c.between, R"({"name": "title"})");
      frames(5);
    }
    enterScene("board", c.hint);
    EXPECT_EQ(hintShown(), c.shownAfter);
  }
}

// A copy that was gone from its wake passes that on: the third board has no hint either.
TEST_F(HideOnFirstPressTest, TheDismissalCarriesOverEveryReload) {
  const std::string hint =
      R"({"name": "hint", "components": [{"type": "HideOnFirstPress", "fields": {"keepOnReload": true}}]})";
  enterScene("board", hint);
  tapAt({0, -3, 0});
  for (int board = 2; board <= 4; ++board) {
    SCOPED_TRACE(board);
    enterScene("board", hint);
    frames(30);
    EXPECT_FALSE(hintShown());
  }
}

}  // namespace
}  // namespace fb
