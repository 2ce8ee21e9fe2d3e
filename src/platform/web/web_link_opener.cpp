#include "platform/web/web_link_opener.hpp"

#include <emscripten.h>

#include "platform/core/log.hpp"

// Runs in the frame after the tap, well inside the browser's user-activation window, so
// the new tab is not taken for a pop-up.
EM_JS(void, fb_web_open_tab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

namespace fb {

void WebLinkOpener::open(const std::string& url) {
  RecordingLinkOpener::open(url);
  if (!url.starts_with("https://")) {
    Log::error("links: refused " + url);
    return;
  }
  // With noopener the browser tells nothing back, not even whether the tab opened.
  fb_web_open_tab(url.c_str());
}

}  // namespace fb
