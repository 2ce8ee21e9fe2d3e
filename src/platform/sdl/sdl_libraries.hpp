#pragma once
// One-time start of the SDL helper libraries that drawing needs without a window or a
// display: SDL_image (PNG in and out) and SDL_ttf.
namespace fb {

class SdlLibraries {
 public:
  /// Starts SDL_image; safe to call often.
  static void ensureImage();
  /// Starts SDL_ttf; safe to call often. False when it cannot start.
  static bool ensureText();
};

}  // namespace fb
