/*
 * Checks how locale names, exact codes and environment variables lead to an index in the fixed
 * list of Languages::all(). Locale names are matched loosely by fromLocale, codes strictly by
 * byCode, and both give an empty optional when there is no match. For the system's preference, a
 * fake environment is read through lookup, and firstSpoken picks the first entry the game has, or
 * English.
 */
#include "platform/text/language.hpp"

#include <gtest/gtest.h>

#include <map>

namespace fb {
namespace {

std::string codeOf(int index) {
  return Languages::all()[static_cast<size_t>(index)].code;
}

TEST(Languages, LocaleNamesMapToTheGamesLanguagesOrToNone) {
  struct Case {
    const char* locale;
    const char* code;  // nullptr: a language the game lacks
  };
  const Case cases[] = {
      {"pt_BR.UTF-8", "pt-BR"},
      {"pt_PT", "pt-BR"},
      {"zh_CN", "zh-Hans"},
      {"zh_SG.UTF-8", "zh-Hans"},
      {"zh-Hans-CN", "zh-Hans"},
      {"zh_TW", nullptr},
      {"zh-Hant", nullptr},
      {"de_DE.UTF-8", "de"},
      {"de_AT@euro", "de"},
      {"fr_CA", "fr"},
      {"ja_JP.eucJP", "ja"},
      {"tr_TR.UTF-8", "tr"},
      {"ru", "ru"},
      {"es-419", "es"},
      {"it_IT", "it"},
      {"en_GB.UTF-8", "en"},
      {"C", "en"},
      {"C.UTF-8", "en"},
      {"POSIX", "en"},
      {"nl_NL.UTF-8", nullptr},
      {"", nullptr},
      {"xx", nullptr},
  };
  for (const auto& c : cases) {
    const auto index = Languages::fromLocale(c.locale);
    if (c.code) {
      ASSERT_TRUE(index) << c.locale;
      EXPECT_EQ(codeOf(*index), c.code) << c.locale;
    } else {
      // The message is built only when the check fails, and then index holds a value, so the
      // dereference never meets an empty optional.
      EXPECT_FALSE(index) << c.locale << " gave " << codeOf(*index);
    }
  }
}

TEST(Languages, CodesAreFoundWhateverTheirCaseAndTheListIsFixed) {
  // The order matters beyond this list: a stored choice is an index plus one, so moving an entry
  // would change what a saved number selects.
  const char* order[] = {"en", "es", "pt-BR", "fr", "de", "it", "ru", "tr", "ja", "zh-Hans"};
  ASSERT_EQ(Languages::all().size(), std::size(order));
  for (size_t i = 0; i < std::size(order); ++i) {
    EXPECT_EQ(std::string(Languages::all()[i].code), order[i]);
    EXPECT_EQ(Languages::byCode(order[i]), static_cast<int>(i));
  }
  // Case is ignored but the code must be whole: "zh" finds nothing, although "zh-Hans" is in the
  // list.
  EXPECT_EQ(Languages::byCode("PT-br"), 2);
  EXPECT_EQ(Languages::byCode("zh"), std::nullopt);
  EXPECT_EQ(Languages::byCode("xx"), std::nullopt);
}

// Kept outside the test because lookup is passed as a plain function pointer and cannot carry
// state of its own.
std::map<std::string, std::string> environment;
// Gives nullptr for an unset variable, as getenv does. The pointer leads into the map's string, so
// it holds only until environment is assigned again.
const char* lookup(const char* name) {
  auto it = environment.find(name);
  return it == environment.end() ? nullptr : it->second.c_str();
}

TEST(Languages, TheSystemsPreferenceFollowsLanguageThenLcAllThenLcMessagesThenLang) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* chosen;
  };
  const Case cases[] = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "C"}}, "en"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}}, "it"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}, {"LANGUAGE", "ja:ru"}}, "ja"},
      // A language the game lacks gives way to the next one of the list, then the others.
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "nl:pt_BR:ru"}}, "pt-BR"},
      {{{"LANG", "tr_TR.UTF-8"}, {"LANGUAGE", "nl:sv"}}, "tr"},
      // Empty variables and empty list entries count as unset.
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", ""}, {"LANGUAGE", ":"}}, "ru"},
      // "C" in LC_ALL is a choice of English over LANG.
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "C"}}, "en"},
      {{{"LANG", "nl_NL.UTF-8"}}, "en"},
  };
  for (const auto& c : cases) {
    environment = c.env;
    const int index = Languages::firstSpoken(Languages::preferenceFromEnvironment(&lookup));
    std::string described;
    for (const auto& [k, v] : c.env) described += k + "=" + v + " ";
    EXPECT_EQ(codeOf(index), c.chosen) << described;
  }
}

}  // namespace
}  // namespace fb
