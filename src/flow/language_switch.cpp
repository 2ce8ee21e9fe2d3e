/*
 * Steps the game's language on by one and stores the result as the player's pick.
 */
#include "flow/language_switch.hpp"

#include "platform/core/registry.hpp"
#include "platform/text/language.hpp"
#include "platform/text/language_choice.hpp"
#include "platform/text/translations.hpp"

namespace fb {

void LanguageSwitch::Next() {
  const int count = static_cast<int>(Languages::all().size());
  // The remainder wraps the index: with 3 languages, index 2 gives (2 + 1) % 3 = 0.
  LanguageChoice::pick((Translations::get().current() + 1) % count);
}

void LanguageSwitch::Describe(TypeBuilder<LanguageSwitch>& t) {
  t.op("Next", &LanguageSwitch::Next);
}

FB_REGISTER_COMPONENT(LanguageSwitch)

}  // namespace fb
