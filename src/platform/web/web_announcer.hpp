#pragma once
// What a screen reader should read out, in a browser: the page's live region (page.js,
// fbLiveRegion) says each text. The page also counts them, for its test:
//   fruitblend.announced     every text said so far, in order
#include "platform/services/announcer.hpp"

namespace fb {

class WebAnnouncer : public Announcer {
 public:
  void say(const std::string& text) override;
};

}  // namespace fb
