#pragma once
// Links in the browser build: web addresses open in a new tab, cut off from this page
// (noopener). Store-app addresses (market://) have nothing to open them in a browser and
// are refused with a log line, like any other scheme.
#include "platform/services/links.hpp"

namespace fb {

class WebLinkOpener : public RecordingLinkOpener {
 public:
  void open(const std::string& url) override;
};

}  // namespace fb
