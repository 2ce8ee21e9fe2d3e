/*
 * Checks contrastProblems on small scenes written as JSON, comparing the messages it returns with
 * the exact ones expected. problems reads the scene and runs the check, and label wraps a text
 * part as one object, so a test states little more than the labels it is about. The tests cover
 * the ratio asked at different sizes, what counts as having no outline, a shadow beneath its text,
 * and scenes off the game's road.
 */
#include "app/contrast_check.hpp"

#include <gtest/gtest.h>

namespace fb {
namespace {

// The name t.json given here is the one the expected messages start with. The last argument is 1
// for a scene of the road and -1 for one outside it.
std::vector<std::string> problems(const std::string& objects, bool road = true) {
  LoadResult r = readSceneText("t.json", R"({"objects": [)" + objects + "]}", "t", road ? 1 : -1);
  EXPECT_TRUE(r.ok()) << r.errors[0];
  return contrastProblems({r});
}

// The text is spliced in as raw JSON, so it must be a complete object with its own braces.
std::string label(const std::string& name, const std::string& text) {
  return R"({"name": ")" + name + R"(", "text": )" + text + "}";
}

struct Case {
  const char* what;
  std::string text;     // the label's text part
  std::string problem;  // "" when none
};

// The same orange on plum, 3.82:1, is reported at size 0.38, where 4.50 is asked, and accepted at
// 0.42, so those two rows pin the change to the lower ratio between these sizes. The fully
// transparent label has no outline either, yet expects no problem.
TEST(ContrastCheck, ReportsLabelsWhoseColoursCannotReachTheRatio) {
  const Case cases[] = {
      {"white outlined in plum", R"({"value": "Hi", "size": 0.3, "color": [1, 1, 1, 1], "outline": "#3B2A4A"})", ""},
      {"no outline", R"({"value": "Hi", "size": 0.3, "color": [1, 1, 1, 1]})",
       R"(t.json: a: text "Hi": outline: none; a text over the scene's pictures needs one ("outline": [r, g, b, a]))"},
      {"transparent outline is none", R"({"value": "Hi", "size": 0.3, "color": [1, 1, 1, 1], "outline": [0, 0, 0, 0]})",
       R"(t.json: a: text "Hi": outline: none; a text over the scene's pictures needs one ("outline": [r, g, b, a]))"},
      {"no width is none",
       R"({"value": "Hi", "size": 0.3, "color": [1, 1, 1, 1], "outline": "#3B2A4A", "outlineWidth": 0})",
       R"(t.json: a: text "Hi": outline: none; a text over the scene's pictures needs one ("outline": [r, g, b, a]))"},
      {"orange on plum, small",
       R"({"value": "Hi", "size": 0.38, "color": [0.91, 0.38, 0.18, 1], "outline": "#3B2A4A"})",
       R"(t.json: a: text "Hi": outline: its fill against its outline is 3.82:1, under the 4.50:1 a text of size 0.38 needs)"},
      {"orange on plum, a title",
       R"({"value": "Hi", "size": 0.42, "color": [0.91, 0.38, 0.18, 1], "outline": "#3B2A4A"})", ""},
      {"orange on deep plum",
       R"({"value": "Hi", "size": 0.3, "color": [0.91, 0.38, 0.18, 1], "outline": [0.165, 0.114, 0.212, 1]})", ""},
      {"white on orange, a title",
       R"({"value": "Hi", "size": 0.5, "color": [1, 1, 1, 1], "outline": [0.91, 0.38, 0.18, 1]})", ""},
      {"white on yellow", R"({"value": "Hi", "size": 0.5, "color": [1, 1, 1, 1], "outline": [1, 0.82, 0.25, 1]})",
       R"(t.json: a: text "Hi": outline: its fill against its outline is 1.45:1, under the 3.00:1 a text of size 0.50 needs)"},
      {"invisible label", R"({"value": "Hi", "size": 0.3, "color": [1, 1, 1, 0]})", ""},
  };
  for (const Case& c : cases) {
    // No problem means an empty list, not a list holding one empty string. Comparing whole lists
    // also catches a message too many.
    const std::vector<std::string> expected =
        c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem};
    EXPECT_EQ(problems(label("a", c.text)), expected) << c.what;
  }
}

TEST(ContrastCheck, AShadowUnderItsTextIsNotRead) {
  const std::string top = R"({"value": "Hi", "size": 0.4, "color": [1, 1, 1, 1], "outline": "#3B2A4A", "order": 5})";
  const std::string shadow = R"({"value": "Hi", "size": 0.4, "color": [0.23, 0.16, 0.29, 0.3], "order": 4})";
  EXPECT_EQ(problems(label("top", top) + R"(, {"name": "s", "position": [0.03, -0.03], "text": )" + shadow + "}"),
            std::vector<std::string>{});
  // The same text drawn elsewhere is a label of its own.
  EXPECT_EQ(problems(label("top", top) + R"(, {"name": "s", "position": [0, -2], "text": )" + shadow + "}").size(), 1u);
  // Drawn over the other, it is the one read.
  const std::string over = R"({"value": "Hi", "size": 0.4, "color": [0.23, 0.16, 0.29, 1], "order": 6})";
  EXPECT_EQ(problems(label("top", top) + R"(, {"name": "s", "position": [0.03, -0.03], "text": )" + over + "}").size(),
            1u);
}

// This label has no outline, so the empty list comes from the scene being off the road and not
// from its colours.
TEST(ContrastCheck, TheDeveloperGalleriesAreLeftOut) {
  EXPECT_EQ(problems(label("a", R"({"value": "Hi", "color": [1, 1, 1, 1]})"), /*road=*/false),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace fb
