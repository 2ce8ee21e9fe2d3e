/*
 * Installs a log sink that hands each message to JavaScript, where its numeric level picks the
 * console method.
 */
#include "platform/web/web_console.hpp"

#include <emscripten.h>

#include <string>

#include "platform/core/log.hpp"

EM_JS(void, fb_web_console, (int level, const char* text), {
  var line = UTF8ToString(text);
  if (level == 0) {
    console.error(line);
  } else if (level == 1) {
    console.log(line);
  } else {
    console.debug(line);
  }
});

namespace fb::WebConsole {

void install() {
  Log::setSink([](LogLevel level, std::string_view text) {
    // The copy adds the ending zero UTF8ToString needs and lives until the call returns.
    fb_web_console(static_cast<int>(level), std::string(text).c_str());
  });
}

}  // namespace fb::WebConsole
