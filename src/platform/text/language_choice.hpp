#pragma once
// Which language the game starts in: --lang, then the player's stored choice, then the
// system's preference. The store keeps the choice under "lang" as the language's index in
// Languages::all() plus one (en 1, es 2, pt-BR 3, fr 4, de 5, it 6, ru 7, tr 8, ja 9,
// zh-Hans 10); no key, 0 or a number past the list follows the system.
#include <string>
#include <vector>

namespace fb {

struct LanguageChoice {
  static constexpr const char* kStoreKey = "lang";

  /// The language index for a --lang code (empty: none given), a stored "lang" value and
  /// the system's preferred locales. An unknown code gives English and sets note to the
  /// one line to tell the player.
  static int choose(const std::string& flag, int stored, const std::vector<std::string>& system, std::string& note);
  /// choose() with the game's store and the system's preference, then used.
  static void start(const std::string& flag);
  /// Uses the language at index and keeps it in the store as the player's choice.
  static void pick(int index);
};

}  // namespace fb
