/*
 * Hands each text to the page, appending it to the announced list before calling Module.announce
 * where the page defines it.
 */
#include "platform/web/web_announcer.hpp"

#include <emscripten.h>

EM_JS(void, fb_web_announce, (const char* text), {
  var said = UTF8ToString(text);
  var page = globalThis.fruitblend = globalThis.fruitblend || {};
  (page.announced = page.announced || []).push(said);
  if (Module.announce) Module.announce(said);
});

namespace fb {

void WebAnnouncer::say(const std::string& text) {
  fb_web_announce(text.c_str());
}

}  // namespace fb
