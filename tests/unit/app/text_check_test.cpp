#include "app/text_check.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/assets.hpp"
#include "platform/text/language.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

// Tables where every language but German keeps the English texts.
class TextCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's tables.
    root_ = fs::temp_directory_path() / ("fb_text_check_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "lang");
    Assets::get().setRoots({root_, FB_BUILD_ASSETS});
    std::string pot, same;
    for (const char* id : {"Back", "Restart", "Cheers!"}) {
      pot += std::string("msgid \"") + id + "\"\nmsgstr \"\"\n\n";
      same += std::string("msgid \"") + id + "\"\nmsgstr \"" + id + "\"\n\n";
    }
    write("lang/fruitblend.pot", pot);
    // This loop writes German too if it is listed, so the real German table has to be written
    // after it; opening the stream truncates the earlier file.
    for (const Language& language : Languages::all()) write(std::string("lang/") + language.code + ".po", same);
    write("lang/de.po",
          "msgid \"Back\"\nmsgstr \"Zurück zum Spiel\"\n\nmsgid \"Restart\"\nmsgstr \"Neustart\"\n\n"
          "msgid \"Cheers!\"\nmsgstr \"Prost!\"\n");
  }
  void TearDown() override {
    Assets::get().setRoots({});
    fs::remove_all(root_);
  }
  void write(const std::string& relative, const std::string& text) {
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  /// The problems of a scene of these objects (of the game's road when road is true).
  std::vector<std::string> problems(const std::string& objects, bool road = true) {
    // An empty objects string gives an empty array, which is how a test checks the tables alone.
    LoadResult r = readSceneText("t.json", R"({"objects": [)" + objects + "]}", "t", road ? 1 : -1);
    EXPECT_TRUE(r.ok()) << r.errors[0];
    return textProblems({r});
  }
  fs::path root_;
};

// Both strings go into the JSON unescaped, so they must hold no quotes or backslashes.
std::string label(const char* name, float x, const char* text, float width) {
  return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
         R"(, 0], "text": {"value": ")" + text + R"(", "size": 0.3, "width": )" + std::to_string(width) + "}}";
}

TEST_F(TextCheckTest, TextsThatFitAndKeepApartAreNotReported) {
  // The positions are 2.4 apart and the boxes 2.2 wide, which leaves 0.2 between them.
  EXPECT_EQ(problems(label("a", -1.2f, "Back", 2.2f) + "," + label("b", 1.2f, "Restart", 2.2f)),
            std::vector<std::string>{});
  // A shadow under its text overlaps it in every language, on purpose.
  EXPECT_EQ(problems(label("a", 0, "Back", 3) + "," + label("s", 0.03f, "Back", 3)), std::vector<std::string>{});
}

TEST_F(TextCheckTest, ATextTooLongForItsBoxAtTheFloorIsNamedWithItsLanguage) {
  const auto found = problems(label("a", 0, "Back", 1.2f));
  ASSERT_EQ(found.size(), 1u);
  // rfind with start 0 tests for a prefix. The measured width that follows depends on the font and
  // is left open.
  EXPECT_EQ(found[0].rfind("t.json: a: text (de): \"Zurück zum Spiel\" is ", 0), 0u) << found[0];
  EXPECT_NE(found[0].find("wide at its smallest, its box 1.20"), std::string::npos) << found[0];
}

TEST_F(TextCheckTest, TextsThatRunIntoEachOtherOnlyInALanguageAreNamed) {
  // Side by side with wide boxes: apart in English, "Zurück zum Spiel" reaches the next one.
  const auto found = problems(label("a", -1.0f, "Back", 4) + "," + label("b", 1.0f, "Restart", 4));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "t.json: a: text (de): \"Zurück zum Spiel\" runs into b \"Neustart\"");
}

// A label shown when the scene starts must keep clear of the controls in view (a title
// beside the pause corner); its own button's label, and a control parked beside the view
// that slides in later, are not looked at.
TEST_F(TextCheckTest, ALabelRunningIntoAControlItIsNotOnIsNamed) {
  const std::string button =
      R"({"name": "pause", "position": [-1.6, 0], "sprite": {"image": "flow/btn_pause"},
          "components": [{"type": "HandOffButton", "fields": {"target": "MainMenu"}}],
          "button": {"component": "HandOffButton", "operation": "Go"}})";
  struct Case {
    const char* what;
    std::string objects;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"clear of it", label("a", 1.3f, "Back", 2.4f) + "," + button, {}},
      {"over it in German",
       label("a", 0.3f, "Back", 3) + "," + button,
       {"t.json: a: text (de): \"Zurück zum Spiel\" runs into the control pause"}},
  };
  for (const Case& c : cases) EXPECT_EQ(problems(c.objects), c.found) << c.what;
}

TEST_F(TextCheckTest, ATextInNoTableIsNamedOnTheGamesRoadOnly) {
  const std::string objects = label("a", 0, "Fruitful", 3) + "," + label("n", 0, "1200", 3);
  const auto road = problems(objects);
  ASSERT_EQ(road.size(), 1u);  // a counter's digits need no table
  EXPECT_EQ(road[0], "t.json: a: text: \"Fruitful\" is in no language table (lang/fruitblend.pot)");
  // The same two objects off the road give no message, so the table lookup depends on the road
  // flag.
  EXPECT_EQ(problems(objects, /*road=*/false), std::vector<std::string>{});
}

// What a component writes into its labels is measured there too: the `text` of a switch
// hint and the text of every step of a heading, in each label the component names.
TEST_F(TextCheckTest, TextsAComponentPutsInItsLabelsAreMeasuredInThem) {
  const std::string button = R"({"name": "switch",)";
  const std::string hint =
      button + R"("components": [{"type": "ArmedHint", "fields": {"labels": ["a"], "text": "Back"}}]})";
  const std::string steps = button + R"("components": [{"type": "StepTitle", "fields": {"labels": ["a"], "steps": [
      {"when": "pressable", "object": "switch", "text": "Restart"},
      {"when": "pressed", "object": "switch", "text": "Back"}]}}]})";
  for (const std::string& writer : {hint, steps}) {
    SCOPED_TRACE(writer);
    const auto found = problems(label("a", 0, "Cheers!", 1.4f) + "," + writer);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rfind("t.json: a: text (de): \"Zurück zum Spiel\" is ", 0), 0u) << found[0];
  }
}

TEST_F(TextCheckTest, ATableLackingATextOrAGlyphIsNamed) {
  write("lang/ru.po", "msgid \"Back\"\nmsgstr \"Назад\"\n\nmsgid \"Restart\"\nmsgstr \"Заново 再\"\n");
  // With no objects in the scene, both messages can come only from the tables.
  const auto found = problems("");
  EXPECT_EQ(found, (std::vector<std::string>{
                       "lang/ru.po: no translation of \"Cheers!\"",
                       "lang/ru.po: \"Заново 再\": fonts/DejaVuSans-Bold.ttf has no glyph for U+518D",
                   }));
}

}  // namespace
}  // namespace fb
