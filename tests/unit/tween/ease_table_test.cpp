#include "platform/tween/ease_table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fb {
namespace {

// Every curve, tabled or not, within the promised distance of evaluate() all along (0, 1),
// at points between the samples as well as on them, and exactly 0 and 1 at its ends.
TEST(EaseTable, EveryCurveFollowsEvaluateAndKeepsItsEnds) {
  const EaseTable& table = EaseTable::get();
  constexpr int kPoints = 100003;  // prime: lands between samples of every table
  for (int e = 0; e < kEaseCount; ++e) {
    const Ease ease = static_cast<Ease>(e);
    SCOPED_TRACE(std::string(easeName(ease)));
    float worst = 0;
    for (int i = 1; i < kPoints; ++i) {
      const float t = static_cast<float>(i) / kPoints;
      worst = std::max(worst, std::abs(table.at(ease, t) - evaluate(ease, t)));
      ASSERT_EQ(table.inside(ease, t), table.at(ease, t));
    }
    EXPECT_LE(worst, kEaseTableError);
    for (float t : {-1.0f, 0.0f}) EXPECT_EQ(table.at(ease, t), 0.0f);
    for (float t : {1.0f, 2.0f}) EXPECT_EQ(table.at(ease, t), 1.0f);
    const float nearEnd = std::nextafter(1.0f, 0.0f);
    EXPECT_NEAR(table.at(ease, nearEnd), evaluate(ease, nearEnd), kEaseTableError);
  }
}

TEST(EaseTable, StepsArePowersOfTwoAndLinearIsExact) {
  const EaseTable& table = EaseTable::get();
  for (int e = 0; e < kEaseCount; ++e) {
    const int steps = table.steps(static_cast<Ease>(e));
    EXPECT_TRUE(steps == 0 || (steps & (steps - 1)) == 0) << easeName(static_cast<Ease>(e)) << ": " << steps;
  }
  for (float t : {0.1f, 0.25f, 1.0f / 3.0f, 0.7f, 0.999f}) EXPECT_EQ(table.at(Ease::Linear, t), t);
  // The curves whose corners or vertical ends a table would round off are worked out.
  for (Ease e : {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
    EXPECT_EQ(table.steps(e), 0) << easeName(e);
    EXPECT_EQ(table.at(e, 0.3636f), evaluate(e, 0.3636f)) << easeName(e);
  }
}

}  // namespace
}  // namespace fb
