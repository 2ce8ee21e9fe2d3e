// The browser's preferred languages for Languages::systemPreference, best first, from
// navigator.languages (navigator.language in browsers without the list).
#include <emscripten.h>

#include <cstdlib>

#include "platform/text/language.hpp"

namespace {

// A colon list, like the desktop's LANGUAGE; the caller frees it.
EM_JS(char*, fbNavigatorLanguages, (), {
  var list = navigator.languages || [navigator.language || ""];
  return stringToNewUTF8(list.join(":"));
});

}  // namespace

namespace fb {

std::vector<std::string> Languages::systemPreference() {
  char* list = fbNavigatorLanguages();
  static const char* joined;
  joined = list;
  auto out = preferenceFromEnvironment(
      [](const char* name) -> const char* { return std::string_view(name) == "LANGUAGE" ? joined : nullptr; });
  std::free(list);
  return out;
}

}  // namespace fb
