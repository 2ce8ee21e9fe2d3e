/*
 * Computes eased progress from closed formulas and matches eases with their names. evaluate()
 * settles the ends and leaves the inside to easeFormula(), one switch over the curves; easeCurve()
 * hands out a pointer to a copy of that switch fixed to one ease. The name and function tables are
 * both indexed by the enum's value, so a change to the order of Ease must be made in kNames too,
 * while kCurves follows by itself.
 */
#include "platform/tween/ease.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace fb {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPi / 3.0f;       // period 0.3
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;  // period 0.45

// Four parabolas of equal curvature that meet at 1. As n is d squared, the first reaches 1 at t =
// 1 / d; each later one is shifted to its lowest point, at 0.75, 0.9375 and 0.984375. For t = 0.5,
// t * d is 1.375, which is 0.125 from the second low at 1.5, so the result is 0.015625 + 0.75 =
// 0.765625.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float sq(float v) {
  return v * v;
}

// In/Out/InOut of a power curve, written out so each case is one expression.
float powIn(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}
// The In curve turned half a circle about the point (0.5, 0.5): it starts fast where the other
// ends fast.
float powOut(float t, int n) {
  return 1.0f - powIn(1.0f - t, n);
}
float powInOut(float t, int n) {
  return t < 0.5f ? 0.5f * powIn(2.0f * t, n) : 1.0f - 0.5f * powIn(2.0f - 2.0f * t, n);
}

// clang-format off
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
// clang-format on

// Lower case without spaces, '-' and '_'.
std::string normalized(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == ' ' || c == '-' || c == '_') continue;
    // The cast to unsigned char matters: tolower() is undefined for a negative char, which a byte
    // of a non-ASCII name can be.
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace

float evaluate(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  // Stopping at the ends also keeps the circ curves from taking the square root of a negative
  // number.
  if (t >= 1.0f) return 1.0f;
  return easeFormula(ease, t);
}

float easeFormula(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return powIn(t, 2);
    case Ease::OutQuad:
      return powOut(t, 2);
    case Ease::InOutQuad:
      return powInOut(t, 2);
    case Ease::InCubic:
      return powIn(t, 3);
    case Ease::OutCubic:
      return powOut(t, 3);
    case Ease::InOutCubic:
      return powInOut(t, 3);
    case Ease::InQuart:
      return powIn(t, 4);
    case Ease::OutQuart:
      return powOut(t, 4);
    case Ease::InOutQuart:
      return powInOut(t, 4);
    case Ease::InQuint:
      return powIn(t, 5);
    case Ease::OutQuint:
      return powOut(t, 5);
    case Ease::InOutQuint:
      return powInOut(t, 5);
    case Ease::InExpo:
      return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - sq(t));
    case Ease::OutCirc:
      return std::sqrt(1.0f - sq(t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - sq(2.0f * t))) / 2.0f
                      : (std::sqrt(1.0f - sq(-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
      // Falls to about -0.1 near t = 0.42 before it rises to 1.
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      // Both halves give 0.5 at t = 0.5 for whatever value kBackInOut has, so changing the
      // overshoot leaves no jump.
      return t < 0.5f ? sq(2.0f * t) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut) / 2.0f
                      : (sq(2.0f * t - 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    case Ease::InElastic:
      // The offset 10.75 sets the phase so that the wave ends on a peak: at t = 1 the sine's
      // argument is -0.75 * kElastic, a quarter turn back, and the result is 1.
      return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
    case Ease::OutElastic:
      return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic:
      // 11.125 does the same for the middle: at t = 0.5 the sine is -1 and both halves give 0.5.
      return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f
                      : std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut) / 2.0f + 1.0f;
    case Ease::InBounce:
      return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enum, which then behaves as Linear.
  return t;
}

namespace {

template <Ease E>
float curveOf(float t) {
  return easeFormula(E, t);  // inlined with E fixed: one curve's expression
}

template <size_t... I>
constexpr std::array<EaseCurve, kEaseCount> curves(std::index_sequence<I...>) {
  return {&curveOf<static_cast<Ease>(I)>...};
}

constexpr std::array<EaseCurve, kEaseCount> kCurves = curves(std::make_index_sequence<kEaseCount>());

}  // namespace

EaseCurve easeCurve(Ease ease) {
  // There is no bounds check: ease must be one of the enumerators.
  return kCurves[static_cast<size_t>(ease)];
}

std::string_view easeName(Ease ease) {
  return kNames[static_cast<size_t>(ease)];
}

std::optional<Ease> easeFromName(std::string_view name) {
  std::string key = normalized(name);
  // The prefix goes after normalizing, so "ease-out back" becomes "easeoutback" and then
  // "outback". No curve's own name starts with "ease", so none is cut short.
  if (key.starts_with("ease") && key != "ease") key.erase(0, 4);
  for (int i = 0; i < kEaseCount; ++i) {
    if (normalized(kNames[static_cast<size_t>(i)]) == key) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace fb
