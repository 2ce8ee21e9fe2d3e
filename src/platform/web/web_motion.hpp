#pragma once
// The browser's wish for calm motion (the prefers-reduced-motion media query), handed to
// the player's settings as the default of reduced motion.

namespace fb {

struct WebMotion {
  /// Reads the page's media query once and makes it the default (called when the game starts).
  static void follow();
};

}  // namespace fb
