/*
 * Runs artBoundsProblems and backdropProblems over small scenes written as JSON text. Both tests
 * go through a table: each case's objects are wrapped into a scene, which must load without errors
 * before its problems are compared with the expected ones. The first test compares only the start
 * of a message, the second the full list of messages. The engine fixture has to be set up first,
 * as it provides the asset folders and the scene manifest.
 */
#include "app/art_bounds.hpp"

#include <gtest/gtest.h>

#include "support/engine_fixture.hpp"

namespace fb {
namespace {

using test::EngineTest;

// "square" is one world unit wide and high.
TEST_F(EngineTest, ArtCheckFlagsPressableAndReferredSpritesThatCrossTheViewEdge) {
  struct Case {
    const char* objects;
    const char* flagged;  // path of the one sprite reported, or "" for none
  };
  // The collider makes the sprite pressable; the cases further down that leave it out show what
  // the check does without one.
  const char* box = R"("sprite": {"image": "square"}, "collider2d": {"box": [1, 1]})";
  // The view is 5.625 wide around x 0, so its right edge is at 2.8125; this square spans 2.0 to
  // 3.0 and crosses it.
  const std::string edge = std::string(R"({"name": "a", "position": [2.5, 0], )") + box + "}";
  // The right side reaches 2.8, just short of the edge at 2.8125.
  const std::string inside = std::string(R"({"name": "a", "position": [2.3, 0], )") + box + "}";
  // Spans 6.5 to 7.5, wholly outside the view, which does not count as crossing its edge.
  const std::string parked = std::string(R"({"name": "a", "position": [7, 0], )") + box + "}";
  // The upper side is at 5.1, past the view's top at 5.
  const std::string top = std::string(R"({"name": "a", "position": [0, 4.6], )") + box + "}";
  // The parent's offset counts: 2 + 0.6 puts the centre at 2.6 and the right side at 3.1. The
  // report must give the path, p/c.
  const std::string child =
      std::string(R"({"name": "p", "position": [2, 0], "children": [{"name": "c", "position": [0.6, 0], )") + box +
      "}]}";
  // The last three cases: a sprite with neither collider nor reference passes; the same sprite is
  // flagged once the Probe on b refers to it; a pressable one 6 wide, from -3 to 3, passes
  // although it sticks out on both sides.
  const Case cases[] = {
      {edge.c_str(), "a"},
      {inside.c_str(), ""},
      {parked.c_str(), ""},
      {top.c_str(), "a"},
      {child.c_str(), "p/c"},
      {R"({"name": "a", "position": [2.5, 0], "sprite": {"image": "square"}})", ""},
      {R"({"name": "a", "position": [2.5, 0], "sprite": {"image": "square"}},
          {"name": "b", "components": [{"type": "Probe", "fields": {"other": "a"}}]})",
       "a"},
      {R"({"name": "a", "scale": [6, 1], "sprite": {"image": "square"}, "collider2d": {"box": [1, 1]}})", ""},
  };
  for (const auto& c : cases) {
    const std::string text = std::string(R"({"objects": [)") + c.objects + "]}";
    LoadResult r = readSceneText("t.json", text, "t", -1);
    ASSERT_TRUE(r.ok()) << r.errors[0];
    const std::vector<std::string> problems = artBoundsProblems(r);
    if (*c.flagged == 0) {
      EXPECT_TRUE(problems.empty()) << c.objects << "\n" << (problems.empty() ? "" : problems[0]);
      continue;
    }
    ASSERT_EQ(problems.size(), 1u) << c.objects;
    // rfind from position 0 can match only at the start, so this is a prefix test; the wording
    // after "sprite: " stays free.
    EXPECT_EQ(problems[0].rfind(std::string("t.json: ") + c.flagged + ": sprite: ", 0), 0u) << problems[0];
  }
}

// "square" is one world unit: scaled to the 9:16 view it is 5.625 x 10, to a 16:9 window
// 17.78 wide, to a 9:21 window 13.125 high.
TEST_F(EngineTest, BackdropCheckWantsBleedToWideAndTallWindowsAndOneBackdropFillingTheView) {
  struct Case {
    const char* objects;
    std::vector<std::string> problems;
  };
  // A scale of 17.8 by 13.2 reaches 8.9 and 6.6 from the centre, just over the 8.89 and 6.56
  // wanted. Moved 3 to the right, the left side is at 3 - 8.9 = -5.90 and falls short. Where both
  // sides fall short, as at width 5.625, one message naming the lower side is expected.
  const Case cases[] = {
      {R"({"name": "bg", "backdrop": true, "scale": [17.8, 13.2], "sprite": {"image": "square"}})", {}},
      {R"({"name": "bg", "backdrop": true, "scale": [5.625, 13.2], "sprite": {"image": "square"}})",
       {"t.json: bg: the backdrop must cover a 16:9 window (x from -8.89 to 8.89), its picture reaches x -2.81"}},
      {R"({"name": "bg", "backdrop": true, "position": [3, 0], "scale": [17.8, 13.2], "sprite": {"image": "square"}})",
       {"t.json: bg: the backdrop must cover a 16:9 window (x from -8.89 to 8.89), its picture reaches x -5.90"}},
      {R"({"name": "bg", "backdrop": true, "scale": [17.8, 10], "sprite": {"image": "square"}})",
       {"t.json: bg: the backdrop must cover a 9:21 window (y from -6.56 to 6.56), its picture reaches y -5.00"}},
      // A band across the view (a table) must reach the sides only; it fills nothing.
      {R"({"name": "bg", "backdrop": true, "scale": [17.8, 13.2], "sprite": {"image": "square"}},
          {"name": "table", "backdrop": true, "position": [0, -2], "scale": [17.8, 2], "sprite": {"image": "square"}})",
       {}},
      {R"({"name": "bg", "backdrop": true, "scale": [17.8, 13.2], "sprite": {"image": "square"}},
          {"name": "table", "backdrop": true, "position": [0, -2], "scale": [8, 2], "sprite": {"image": "square"}})",
       {"t.json: table: the backdrop must cover a 16:9 window (x from -8.89 to 8.89), its picture reaches x -4.00"}},
      {R"({"name": "bg", "scale": [17.8, 13.2], "sprite": {"image": "square"}})",
       {"scenes/t.json: (scene): no backdrop: the object whose picture fills the view must be marked \"backdrop\": "
        "true"}},
      {R"({"name": "band", "backdrop": true, "scale": [17.8, 2], "sprite": {"image": "square"}})",
       {"scenes/t.json: (scene): no backdrop: the object whose picture fills the view must be marked \"backdrop\": "
        "true"}},
  };
  for (const auto& c : cases) {
    const std::string text = std::string(R"({"objects": [)") + c.objects + "]}";
    LoadResult r = readSceneText("t.json", text, "t", -1);
    ASSERT_TRUE(r.ok()) << r.errors[0];
    EXPECT_EQ(backdropProblems(r), c.problems) << c.objects;
  }
}

}  // namespace
}  // namespace fb
