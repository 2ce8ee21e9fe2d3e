// The desktop's side of Languages::systemPreference; the browser's is in
// platform/web/web_language.cpp.
#ifndef __EMSCRIPTEN__
#include <cstdlib>

#include "platform/text/language.hpp"

namespace fb {

std::vector<std::string> Languages::systemPreference() {
  return preferenceFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace fb
#endif
