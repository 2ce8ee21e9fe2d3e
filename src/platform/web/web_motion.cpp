#include "platform/web/web_motion.hpp"

#include <emscripten.h>

#include "platform/services/player_settings.hpp"

namespace {

// 1 when the page's system asks for reduced motion; 0 in a browser without matchMedia.
EM_JS(int, fb_web_prefers_reduced_motion, (), {
  return (typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches) ? 1 : 0;
});

}  // namespace

namespace fb {

void WebMotion::follow() {
  PlayerSettings::setSystemReducedMotion(fb_web_prefers_reduced_motion() != 0);
}

}  // namespace fb
