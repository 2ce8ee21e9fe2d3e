/*
 * Checks the contrast ratio of colour pairs and the ratio that a text of a given size needs.
 * Ratios are compared within 0.01, since the references are rounded to two decimals.
 */
#include "platform/render/contrast.hpp"

#include <gtest/gtest.h>

namespace fb {
namespace {

struct Pair {
  Color a, b;
  float ratio;
};

// Reference ratios of the contrast formula: its ends, a mid grey, and the game's own colours.
TEST(Contrast, RatiosOfKnownPairs) {
  const Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, plum{0.231f, 0.165f, 0.29f, 1}, orange{0.91f, 0.38f, 0.18f, 1},
      deepPlum{0.165f, 0.114f, 0.212f, 1}, grey{0.467f, 0.467f, 0.467f, 1};
  // Black and white stand in both orders because the ratio must not depend on which colour comes
  // first.
  const Pair pairs[] = {
      {white, black, 21.0f},     {black, white, 21.0f},  {white, white, 1.0f},
      {grey, white, 4.48f},      {white, plum, 12.99f},  {orange, plum, 3.82f},
      {orange, deepPlum, 4.65f}, {white, orange, 3.40f}, {Color{1, 0, 0, 1}, black, 5.25f},
  };
  for (const Pair& p : pairs) EXPECT_NEAR(Contrast::ratio(p.a, p.b), p.ratio, 0.01f) << p.ratio;
}

TEST(Contrast, AlphaDoesNotChangeTheRatio) {
  EXPECT_FLOAT_EQ(Contrast::ratio({1, 1, 1, 0.2f}, {0, 0, 0, 1}), 21.0f);
}

TEST(Contrast, LargeTextsNeedLess) {
  // The limit itself counts as large: 0.4 already needs only 3, while 0.39 still needs 4.5.
  EXPECT_FLOAT_EQ(Contrast::needed(0.39f), 4.5f);
  EXPECT_FLOAT_EQ(Contrast::needed(0.4f), 3.0f);
  EXPECT_FLOAT_EQ(Contrast::needed(0.56f), 3.0f);
}

}  // namespace
}  // namespace fb
