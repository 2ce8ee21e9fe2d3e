#pragma once
// The languages the game speaks, in a fixed order (each one's own name is its table's
// translation of "English", which the main menu's language button shows): the store's "lang" key holds an index
// into this list plus one (0, or no key at all, means "follow the system"), so entries are
// only ever appended. Choosing one: --lang, then the stored choice, then the system's
// preference (the desktop's locale variables, the browser's navigator.languages).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

struct Language {
  const char* code;      // BCP 47: "en", "pt-BR", "zh-Hans"
  const char* fontFile;  // under assets/, the font that has the language's glyphs
};

class Languages {
 public:
  static constexpr int kEnglish = 0;
  /// Every language, English first.
  static std::span<const Language> all();
  /// The index of a BCP 47 code ("pt-BR", case ignored), or nullopt.
  static std::optional<int> byCode(std::string_view code);
  /// The language a locale name stands for: "pt_BR.UTF-8" -> pt-BR, "zh_CN" -> zh-Hans,
  /// "de_DE@euro" -> de, "C" and "POSIX" -> English; nullopt for one the game lacks.
  static std::optional<int> fromLocale(std::string_view locale);
  /// The first of the preferred locales (best first) the game speaks; English if none.
  static int firstSpoken(const std::vector<std::string>& preferred);
  /// The system's preferred locales, best first: on the desktop LANGUAGE (a colon list),
  /// LC_ALL, LC_MESSAGES, LANG, read through getenv (empty ones skipped); in the browser
  /// navigator.languages.
  static std::vector<std::string> systemPreference();
  /// The same order as the desktop's, from a lookup of variables (tests).
  static std::vector<std::string> preferenceFromEnvironment(const char* (*getenv)(const char*));
};

}  // namespace fb
