#include "platform/text/text_fit.hpp"

#include <algorithm>

namespace fb {
namespace {

// A thousandth of a world unit is under a pixel at every window size the game runs at.
constexpr float kSlack = 0.001f;

}  // namespace

float TextFit::scale(float naturalWidth, float boxWidth) {
  if (naturalWidth <= boxWidth || naturalWidth <= 0) return 1.0f;
  return std::max(kFloor, boxWidth / naturalWidth);
}

float TextFit::scale(float naturalWidth, float boxWidth, float boost) {
  const float fitted = scale(naturalWidth, boxWidth);
  if (boost <= 1.0f || naturalWidth <= 0) return fitted;
  return std::max(fitted, std::min(boost, boxWidth / naturalWidth));
}

bool TextFit::overflows(float naturalWidth, float boxWidth) {
  return naturalWidth * kFloor > boxWidth + kSlack;
}

}  // namespace fb
