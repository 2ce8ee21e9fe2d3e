#pragma once
// How far apart two colours are for reading: the contrast ratio of their relative
// luminances (sRGB channels made linear, weighted by how bright the eye sees each), from
// 1:1 (the same) to 21:1 (black on white). Texts need 4.5:1 against what is right behind
// their letters, large texts (titles) 3:1.
#include "platform/core/math.hpp"

namespace fb {

struct Contrast {
  static constexpr float kText = 4.5f;
  static constexpr float kLargeText = 3.0f;
  /// From this letter size (world units) a text is large.
  static constexpr float kLargeSize = 0.4f;

  /// The relative luminance of c's colour (alpha ignored), 0 for black to 1 for white.
  static float luminance(const Color& c);
  /// The ratio of the lighter colour's luminance to the darker one's, each plus 0.05.
  static float ratio(const Color& a, const Color& b);
  /// The ratio a text of this letter size needs.
  static float needed(float letterSize);
};

}  // namespace fb
