/*
 * Compares evaluate() with reference curves computed in double precision, one table row per Ease.
 * The helpers below give the basic shapes, and cases() combines them into the list that the tests
 * walk through. Further tests cover overshoot, clamping outside 0 to 1, and turning names into
 * curves and back.
 */
#include "platform/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace fb {
namespace {

// Reference curves, written from the textbook definitions in double precision and in
// Penner's (t, b, c, d) style with b = 0, c = 1, d = 1, independently of the code under test.
constexpr double kPi = 3.14159265358979323846;

// Four parabolas that meet at 1. Since 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
// 2.75, where the second gives 0.25 + 0.75, also 1. The last one ends at 0.015625 + 0.984375 = 1.
double bounceOut(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) return 7.5625 * std::pow(t - 1.5 / 2.75, 2) + 0.75;
  if (t < 2.5 / 2.75) return 7.5625 * std::pow(t - 2.25 / 2.75, 2) + 0.9375;
  return 7.5625 * std::pow(t - 2.625 / 2.75, 2) + 0.984375;
}

// The quarter-period shift puts the sine at -1 for t = 0, so the curve starts at exactly 0. At t =
// 1 with period 0.3 it is still about 0.0005 above 1.
double elasticOut(double t, double period) {
  const double s = period / 4;
  return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// The mirror image of elasticOut: exact at t = 1, and about 0.0005 below 0 at t = 0 with period
// 0.3.
double elasticIn(double t, double period) {
  const double s = period / 4;
  const double u = t - 1;
  return -std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / period);
}

// Negative until t = s / (s + 1), about 0.63 for s = 1.70158, then rises to 1.
double backIn(double t, double s) {
  return t * t * ((s + 1) * t - s);
}

// Builds both halves from one In curve, the second one turned around. For a square, t = 0.75 gives
// 1 - 0.25 / 2 = 0.875. The halves meet at 0.5 as long as in(1) is 1.
double inOut(const std::function<double(double)>& in, double t) {
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Case {
  Ease ease;
  std::function<double(double)> curve;
};

// The list is built on the first call and kept. Its lambdas capture the helpers by copy, because
// those locals are gone once this function returns; capturing by reference would leave them
// dangling.
const std::vector<Case>& cases() {
  auto power = [](int n) { return [n](double t) { return std::pow(t, n); }; };
  auto out = [](std::function<double(double)> in) { return [in](double t) { return 1 - in(1 - t); }; };
  auto sineIn = [](double t) { return 1 - std::cos(t * kPi / 2); };
  // Without the case for 0 the curve would start at 2 to the power -10, about 0.001.
  auto expoIn = [](double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); };
  auto circIn = [](double t) { return 1 - std::sqrt(1 - t * t); };
  auto back = [](double t) { return backIn(t, 1.70158); };
  auto backInOut = [](double t) { return backIn(t, 1.70158 * 1.525); };
  auto elastic = [](double t) { return elasticIn(t, 0.3); };
  auto elasticInOut = [](double t) {
    // Penner's InOut elastic with period 0.45 over the whole range.
    const double p = 0.45, s = p / 4;
    // Runs from -1 to 1, so the branches meet at u = 0, where the sine is -1 and both give 0.5.
    double u = 2 * t - 1;
    if (t < 0.5) return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / p);
    return 0.5 * std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
  };
  auto bounceIn = [](double t) { return 1 - bounceOut(1 - t); };
  static const std::vector<Case> all = {
      {Ease::Linear, [](double t) { return t; }},
      {Ease::InSine, sineIn},
      {Ease::OutSine, [](double t) { return std::sin(t * kPi / 2); }},
      {Ease::InOutSine, [](double t) { return -0.5 * (std::cos(kPi * t) - 1); }},
      {Ease::InQuad, power(2)},
      {Ease::OutQuad, [](double t) { return -t * (t - 2); }},
      {Ease::InOutQuad, [=](double t) { return inOut(power(2), t); }},
      {Ease::InCubic, power(3)},
      {Ease::OutCubic, out(power(3))},
      {Ease::InOutCubic, [=](double t) { return inOut(power(3), t); }},
      {Ease::InQuart, power(4)},
      {Ease::OutQuart, out(power(4))},
      {Ease::InOutQuart, [=](double t) { return inOut(power(4), t); }},
      {Ease::InQuint, power(5)},
      {Ease::OutQuint, out(power(5))},
      {Ease::InOutQuint, [=](double t) { return inOut(power(5), t); }},
      {Ease::InExpo, expoIn},
      {Ease::OutExpo, [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
      {Ease::InOutExpo, [=](double t) { return inOut(expoIn, t); }},
      {Ease::InCirc, circIn},
      {Ease::OutCirc, out(circIn)},
      {Ease::InOutCirc, [=](double t) { return inOut(circIn, t); }},
      {Ease::InBack, back},
      {Ease::OutBack, out(back)},
      {Ease::InOutBack, [=](double t) { return inOut(backInOut, t); }},
      {Ease::InElastic, elastic},
      {Ease::OutElastic, [](double t) { return elasticOut(t, 0.3); }},
      {Ease::InOutElastic, elasticInOut},
      {Ease::InBounce, bounceIn},
      {Ease::OutBounce, bounceOut},
      {Ease::InOutBounce, [=](double t) { return inOut(bounceIn, t); }},
  };
  return all;
}

TEST(TweenEase, EveryCurveMatchesItsClosedFormAtQuarterPoints) {
  // Fails when an Ease is added without a reference curve here.
  ASSERT_EQ(cases().size(), static_cast<size_t>(kEaseCount));
  for (const auto& c : cases()) {
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      // The ends are compared with t itself, since the elastic formulas miss them by about 0.0005,
      // far more than the tolerance of 2e-5.
      const double expected = (t == 0.0 || t == 1.0) ? t : c.curve(t);
      EXPECT_NEAR(evaluate(c.ease, static_cast<float>(t)), expected, 2e-5) << easeName(c.ease) << " at t = " << t;
    }
    // Between the quarter points too, where an off-by-a-branch formula would show.
    for (double t = 0.05; t < 1.0; t += 0.1) {
      EXPECT_NEAR(evaluate(c.ease, static_cast<float>(t)), c.curve(t), 2e-5) << easeName(c.ease) << " at t = " << t;
    }
  }
}

TEST(TweenEase, OvershootingCurvesLeaveTheUnitRangeAndSettle) {
  auto peak = [](Ease e) {
    float best = 0;
    for (int i = 0; i <= 1000; ++i) best = std::max(best, evaluate(e, static_cast<float>(i) / 1000.0f));
    return best;
  };
  EXPECT_NEAR(peak(Ease::OutBack), 1.0998f, 1e-3f);  // the classic 10% overshoot
  // At t = 0.15 the sine is 1 and the decay 2 to the power -1.5, which gives about 1.354.
  EXPECT_GT(peak(Ease::OutElastic), 1.3f);
  // The reference formula gives about -0.064 here.
  EXPECT_LT(evaluate(Ease::InBack, 0.25f), 0.0f);
  for (int i = 0; i <= 100; ++i) {
    float v = evaluate(Ease::InBounce, static_cast<float>(i) / 100.0f);
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
}

TEST(TweenEase, ProgressOutsideTheUnitRangeIsClamped) {
  for (const auto& c : cases()) {
    // An exact comparison, so a clamped elastic curve may not keep the small remainder its formula
    // has at the ends.
    EXPECT_EQ(evaluate(c.ease, -0.5f), 0.0f) << easeName(c.ease);
    EXPECT_EQ(evaluate(c.ease, 1.5f), 1.0f) << easeName(c.ease);
  }
}

TEST(TweenEase, NamesMatchIgnoringCaseSeparatorsAndEasePrefix) {
  struct NameCase {
    const char* name;
    std::optional<Ease> expected;
  };
  // Near misses are not guessed at: "OutBak" gives no curve, and neither does the bare prefix
  // "ease".
  const NameCase names[] = {
      {"OutBack", Ease::OutBack},     {"outback", Ease::OutBack},
      {"easeOutBack", Ease::OutBack}, {"ease-out sine", Ease::OutSine},
      {"Linear", Ease::Linear},       {"linear", Ease::Linear},
      {"In_Bounce", Ease::InBounce},  {"INOUTELASTIC", Ease::InOutElastic},
      {"OutBak", std::nullopt},       {"", std::nullopt},
      {"ease", std::nullopt},         {"spring", std::nullopt},
  };
  for (const auto& n : names) EXPECT_EQ(easeFromName(n.name), n.expected) << n.name;
  for (const auto& c : cases()) EXPECT_EQ(easeFromName(easeName(c.ease)), c.ease);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace fb
