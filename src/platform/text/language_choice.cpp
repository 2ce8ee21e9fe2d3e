/*
 * Settles on one language index and hands it to Translations: at start from flag, store and
 * system, later from an explicit pick. Only pick writes the store, so a language given by flag is
 * not remembered.
 */
#include "platform/text/language_choice.hpp"

#include "platform/core/log.hpp"
#include "platform/services/store.hpp"
#include "platform/text/language.hpp"
#include "platform/text/translations.hpp"

namespace fb {

int LanguageChoice::choose(const std::string& flag, int stored, const std::vector<std::string>& system,
                           std::string& note) {
  if (!flag.empty()) {
    if (auto index = Languages::byCode(flag)) return *index;
    note = "unknown language \"" + flag + "\" for --lang; the texts are in English";
    return Languages::kEnglish;
  }
  const int count = static_cast<int>(Languages::all().size());
  // Stored values are one-based: 3 gives index 2, "pt-BR". Zero and numbers outside the list fall
  // through to the system's preference.
  if (stored >= 1 && stored <= count) return stored - 1;
  return Languages::firstSpoken(system);
}

void LanguageChoice::start(const std::string& flag) {
  std::string note;
  const int index = choose(flag, Store::get().getInt(kStoreKey), Languages::systemPreference(), note);
  if (!note.empty()) Log::info(note);
  Translations::get().use(index);
  Log::debug(std::string("language ") + Languages::all()[index].code);
}

void LanguageChoice::pick(int index) {
  Translations::get().use(index);
  Store::get().setInt(kStoreKey, index + 1);
  Log::debug(std::string("language ") + Languages::all()[index].code);
}

}  // namespace fb
