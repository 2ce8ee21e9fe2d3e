/*
 * Turns language codes and locale names into positions in one fixed table. Locale names are
 * reduced to a code and looked up through byCode; firstSpoken walks a preference list and falls
 * back to English, so an unmatched locale just passes the turn to the next one.
 */
#include "platform/text/language.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace fb {
namespace {

constexpr const char* kLatinFont = "fonts/DejaVuSans-Bold.ttf";

// Appended only: the store keeps positions in this list.
constexpr std::array<Language, 10> kLanguages{{
    {"en", kLatinFont},
    {"es", kLatinFont},
    {"pt-BR", kLatinFont},
    {"fr", kLatinFont},
    {"de", kLatinFont},
    {"it", kLatinFont},
    {"ru", kLatinFont},
    {"tr", kLatinFont},
    {"ja", "fonts/NotoSansJP-Bold.otf"},
    {"zh-Hans", "fonts/NotoSansSC-Bold.otf"},
}};

std::string lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

std::span<const Language> Languages::all() {
  return kLanguages;
}

std::optional<int> Languages::byCode(std::string_view code) {
  const std::string wanted = lower(code);
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (lower(kLanguages[i].code) == wanted) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> Languages::fromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; a browser writes "pt-BR", "zh-Hans-CN".
  locale = locale.substr(0, locale.find_first_of(".@"));
  // The codeset is already cut off, so "C.UTF-8" ends here too.
  if (locale == "C" || locale == "POSIX") return kEnglish;
  std::string name = lower(locale);
  // One separator lets both spellings share the tests below: "zh_TW" and "zh-TW" become "zh-tw",
  // which yields nothing.
  std::replace(name.begin(), name.end(), '_', '-');
  const std::string language = name.substr(0, name.find('-'));
  if (language == "pt") return byCode("pt-BR");  // the one Portuguese the game has
  if (language == "zh") {
    // Traditional script regions and tags read simplified Chinese no better than English.
    for (const char* traditional : {"-hant", "-tw", "-hk", "-mo"}) {
      if (name.find(traditional) != std::string::npos) return std::nullopt;
    }
    return byCode("zh-Hans");
  }
  // The region is dropped: "fr_CA" is looked up as "fr".
  return byCode(language);
}

int Languages::firstSpoken(const std::vector<std::string>& preferred) {
  for (const auto& locale : preferred) {
    if (auto index = fromLocale(locale)) return *index;
  }
  return kEnglish;
}

// LANGUAGE entries come before the three single variables. Repeats are kept, since firstSpoken
// stops at the first match.
std::vector<std::string> Languages::preferenceFromEnvironment(const char* (*getenv)(const char*)) {
  std::vector<std::string> out;
  const char* list = getenv("LANGUAGE");
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const size_t colon = rest.find(':');
    // A colon at position 0 marks an empty entry: "de::fr" gives "de" and "fr".
    if (colon != 0) out.emplace_back(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (value && *value) out.emplace_back(value);
  }
  return out;
}

}  // namespace fb
