/*
 * Feeds LanguageChoice::choose a flag, a stored number and the system's locales, then turns the
 * returned index into a code through Languages::all(). A flag that isn't empty decides alone, even
 * when it is unknown; then comes a stored number that fits the list, then the locales, and English
 * last.
 */
#include "platform/text/language_choice.hpp"

#include <gtest/gtest.h>

#include "platform/text/language.hpp"

namespace fb {
namespace {

TEST(LanguageChoice, TheFlagComesFirstThenTheStoredChoiceThenTheSystem) {
  struct Case {
    const char* flag;
    // An index plus one, so 0 can mean nothing is stored; 11 and -3 fall outside the list.
    int stored;
    std::vector<std::string> system;
    const char* chosen;
    bool noted;
  };
  const Case cases[] = {
      {"", 0, {}, "en", false},
      {"", 0, {"de_DE.UTF-8"}, "de", false},
      {"", 9, {"de_DE.UTF-8"}, "ja", false},   // stored: index 8 plus one
      {"", 1, {"de_DE.UTF-8"}, "en", false},   // English chosen over the system
      {"", 11, {"de_DE.UTF-8"}, "de", false},  // past the list: the system
      {"", -3, {"fr_FR"}, "fr", false},
      {"ru", 9, {"de_DE.UTF-8"}, "ru", false},
      {"zh-hans", 0, {}, "zh-Hans", false},
      {"xx", 9, {"de_DE.UTF-8"}, "en", true},  // an unknown flag: English, said once
  };
  for (const auto& c : cases) {
    std::string note;
    const int index = LanguageChoice::choose(c.flag, c.stored, c.system, note);
    EXPECT_EQ(std::string(Languages::all()[static_cast<size_t>(index)].code), c.chosen) << c.flag << " " << c.stored;
    EXPECT_EQ(!note.empty(), c.noted) << note;
  }
  std::string note;
  LanguageChoice::choose("xx", 0, {}, note);
  EXPECT_EQ(note, "unknown language \"xx\" for --lang; the texts are in English");
}

}  // namespace
}  // namespace fb
