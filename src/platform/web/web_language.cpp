// The browser's preferred languages for Languages::systemPreference, best first, from
// navigator.languages (navigator.language in browsers without the list), read as the
// desktop reads its LANGUAGE list.
#include <emscripten.h>

#include "platform/text/language.hpp"

namespace {

// Language tags are short; a browser lists a handful.
constexpr int kListBytes = 512;

#ifdef EM_JS_DEPS
EM_JS_DEPS(fb_web_language_deps, "$stringToUTF8");
#endif

// Writes the tags as a colon list into out (at most capacity bytes with the ending zero).
EM_JS(void, fb_web_languages, (char* out, int capacity), {
  var list = navigator.languages || [navigator.language || ""];
  stringToUTF8(list.join(":"), out, capacity);
});

char list[kListBytes];

}  // namespace

namespace fb {

std::vector<std::string> Languages::systemPreference() {
  fb_web_languages(list, kListBytes);
  return preferenceFromEnvironment(
      [](const char* name) -> const char* { return std::string_view(name) == "LANGUAGE" ? list : nullptr; });
}

}  // namespace fb
