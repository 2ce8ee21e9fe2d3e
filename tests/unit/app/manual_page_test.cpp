/*
 * Checks the manual page as roff source: how text is escaped, that the options section agrees with
 * optionHelp, and that the title, sections and key names are present. The tests search the string
 * for its markup, so a change of layout fails them even when the wording stays.
 */
#include "app/manual_page.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/options.hpp"

namespace fb {
namespace {

// A dot or quote opening a line would make it a roff request, so \& goes before it, after a
// newline too, but not in mid-line.
TEST(ManualPage, RoffEscapingKeepsOptionsTypableAndRequestsOut) {
  struct Case {
    std::string text;
    std::string roff;
  };
  const std::vector<Case> cases = {
      {"--frames N", "\\-\\-frames N"},
      {".hidden", "\\&.hidden"},
      {"'quoted", "\\&'quoted"},
      {"a\n.b", "a\n\\&.b"},
      {"in the middle. 'here'", "in the middle. 'here'"},
      {"C:\\path", "C:\\epath"},
  };
  for (const auto& c : cases) EXPECT_EQ(roffEscaped(c.text), c.roff) << c.text;
}

TEST(ManualPage, ListsEveryOptionWithItsValueUnderOptions) {
  const std::string page = manualPage();
  const auto options = page.find(".SH OPTIONS\n");
  // Starting at options + 1 skips this heading's own match. If it is the last section, next is
  // npos and substr runs to the end of the page.
  const auto next = page.find(".SH ", options + 1);
  ASSERT_NE(options, std::string::npos);
  const std::string section = page.substr(options, next - options);
  for (const auto& o : optionHelp()) {
    std::string entry = ".TP\n.B " + roffEscaped(o.name);
    if (!o.value.empty()) entry += " \\fI" + roffEscaped(o.value) + "\\fR";
    entry += "\n" + roffEscaped(o.text) + "\n";
    EXPECT_NE(section.find(entry), std::string::npos) << o.name;
  }
}

TEST(ManualPage, StartsWithTitleAndNameInSectionSix) {
  const std::string page = manualPage();
  // rfind from position 0 can match only at the very start.
  EXPECT_EQ(page.rfind(".TH FRUITBLEND 6 ", 0), 0u);
  EXPECT_NE(page.find(".SH NAME\nfruitblend \\- "), std::string::npos);
  for (const char* section : {".SH SYNOPSIS", ".SH DESCRIPTION", ".SH FILES", ".SH \"EXIT STATUS\""}) {
    EXPECT_NE(page.find(section), std::string::npos) << section;
  }
}

TEST(ManualPage, AccessibilityNamesEveryKeyAndPadButtonThatPlaysWithoutAPointer) {
  const std::string page = manualPage();
  const auto section = page.find(".SH ACCESSIBILITY\n");
  ASSERT_NE(section, std::string::npos);
  const std::string text = page.substr(section, page.find(".SH ", section + 1) - section);
  // Single letters are sought with their markup and newline, since a bare P or A would match
  // inside other words.
  for (const char* key : {"Arrow keys", "Tab", "Shift+Tab", "Enter", "Space", "Escape", ".B P\n", "F11", "D\\-pad",
                          "shoulder", ".B A\n", ".B B\n", ".B Start\n"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
}

}  // namespace
}  // namespace fb
