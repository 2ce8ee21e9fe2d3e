#include "platform/web/web_haptics.hpp"

#include <emscripten.h>

// A browser that was never touched, or one without a motor, refuses or lacks the call.
EM_JS(void, fb_web_vibrate, (int firstMs, int pauseMs, int secondMs), {
  if (typeof navigator == "undefined" || !navigator.vibrate) return;
  try {
    navigator.vibrate(secondMs > 0 ? [ firstMs, pauseMs, secondMs ] : firstMs);
  } catch (e) {
  }
  var page = globalThis.fruitblend = globalThis.fruitblend || {};
  page.vibrations = (page.vibrations || 0) + 1;
});

namespace fb {

void WebHaptics::buzz(Buzz kind) {
  // Short enough to feel like a knock, not a ring: a landing is a tick, a break a thud, a
  // lost game two of them.
  switch (kind) {
    case Buzz::Hit:
      fb_web_vibrate(12, 0, 0);
      break;
    case Buzz::Break:
      fb_web_vibrate(40, 0, 0);
      break;
    case Buzz::GameOver:
      fb_web_vibrate(60, 60, 90);
      break;
  }
}

}  // namespace fb
