/*
 * Parses small .po texts from memory with parsePo and compares either the resulting table or the
 * exact error. The path argument is only a label for messages here, as no file is opened. A
 * success yields a table from msgid to msgstr; a failure yields no table and fills error with
 * path, line and reason.
 */
#include "platform/text/po_file.hpp"

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(PoFile, ReadsEntriesContinuedStringsEscapesAndSkipsHeaderFuzzyAndUntranslated) {
  // A msgid straight after a finished msgstr starts a new entry without a blank line, as
  // "Untranslated" does here.
  const char* text =
      "# a comment\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Language: de\\n\"\n"
      "\n"
      "#. where it shows\n"
      "msgid \"Cheers!\"\n"
      "msgstr \"Prost!\"\n"
      "\n"
      "msgid \"Two \"\n"
      "\"lines\"\n"
      "msgstr \"Zwei\\nZeilen \\\"hier\\\" \\\\ \\t\"\n"
      "msgid \"Untranslated\"\n"
      "msgstr \"\"\n"
      "\n"
      "#, fuzzy\n"
      "msgid \"Guess\"\n"
      "msgstr \"Raten\"\n"
      "\n"
      "msgctxt \"pause panel\"\n"
      "msgid \"Back\"\n"
      "msgstr \"Zurück\"\n";
  std::string error;
  const auto table = parsePo(text, "lang/de.po", error);
  ASSERT_TRUE(table) << error;
  // Quoted pieces are joined with nothing between them, so "Two " and "lines" make one key. The
  // msgctxt is not part of the key: "Back" is found without "pause panel".
  const TextTable expected = {{"Cheers!", "Prost!"}, {"Two lines", "Zwei\nZeilen \"hier\" \\ \t"}, {"Back", "Zurück"}};
  EXPECT_EQ(*table, expected);

  // The flag brings back entries with an empty msgstr, but fuzzy ones stay out.
  const auto all = parsePo(text, "lang/de.po", error, /*keepUntranslated=*/true);
  ASSERT_TRUE(all) << error;
  EXPECT_EQ(all->count("Untranslated"), 1u);
  EXPECT_EQ(all->count("Guess"), 0u);
}

TEST(PoFile, ABrokenFileIsNamedWithItsLineAndReason) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"msgid \"a\"\nmsgstr b\n", "lang/de.po:2: expected a text in double quotes"},
      {"msgid \"a\"\n\nmsgstr \"b\"\n", "lang/de.po:2: the msgid of line 1 has no msgstr"},
      {"msgid \"a\"\n", "lang/de.po:1: the msgid of line 1 has no msgstr"},
      {"msgstr \"b\"\n", "lang/de.po:1: msgstr without a msgid before it"},
      {"msgid \"a\"\nmsgid \"b\"\n", "lang/de.po:2: a second msgid in one entry"},
      {"msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n", "lang/de.po:3: a second msgstr in one entry"},
      {"\n\nmsgid \"a\"\nmsgstr \"b\\q\"\n", "lang/de.po:4: unknown escape \\q"},
      {"msgid \"a\"\nmsgstr \"b\"c\"\n", "lang/de.po:2: a double quote inside a text must be written \\\""},
      {"msgid \"a\"\nmsgstr \"b\\\"\n", "lang/de.po:2: the text has no closing double quote (its last one is escaped)"},
      {"msgid \"a\"\nmsgid_plural \"as\"\n",
       "lang/de.po:2: plural forms are not supported: write the text so it needs none"},
      {"msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n", "lang/de.po:4: msgid \"a\" is translated twice"},
      {"hello\n", "lang/de.po:1: expected msgctxt, msgid, msgstr, a quoted text or a # comment"},
      {"\"stray\"\n", "lang/de.po:1: a quoted text outside msgctxt, msgid or msgstr"},
      {"msgid\"a\"\nmsgstr \"b\"\n", "lang/de.po:1: expected a space and a text in double quotes after the keyword"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parsePo(c.text, "lang/de.po", error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace fb
