/*
 * Turns colours into luminances and a pair of luminances into one ratio, keeping no state between
 * calls.
 */
#include "platform/render/contrast.hpp"

#include <algorithm>
#include <cmath>

namespace fb {
namespace {

float linear(float channel) {
  const float c = std::clamp(channel, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float Contrast::luminance(const Color& c) {
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast::ratio(const Color& a, const Color& b) {
  const float la = luminance(a), lb = luminance(b);
  // Max and min make argument order irrelevant; 0.05 keeps black from dividing by zero: 1.05 /
  // 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float Contrast::needed(float letterSize) {
  return letterSize >= kLargeSize ? kLargeText : kText;
}

}  // namespace fb
