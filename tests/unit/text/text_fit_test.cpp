#include "platform/text/text_fit.hpp"

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(TextFit, ALongTextShrinksToItsBoxButNotBelowTheFloor) {
  struct Case {
    float natural, box, scale;
    bool overflows;
  };
  const Case cases[] = {
      {2.0f, 4.0f, 1.0f, false},         // fits: drawn at its size
      {4.0f, 4.0f, 1.0f, false},         // exactly
      {5.0f, 4.0f, 0.8f, false},         // shrinks to the box
      {4.0f / 0.7f, 4.0f, 0.7f, false},  // just at the floor
      {8.0f, 4.0f, 0.7f, true},          // stays at the floor, still too wide
      {0.0f, 4.0f, 1.0f, false},         // an empty text
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(TextFit::scale(c.natural, c.box), c.scale, 1e-4f) << c.natural << " in " << c.box;
    EXPECT_EQ(TextFit::overflows(c.natural, c.box), c.overflows) << c.natural << " in " << c.box;
  }
}

TEST(TextFit, ALargerTextGrowsUpToItsBoxAndShrinksAsBeforeWhenItCannotFit) {
  struct Case {
    float natural, box, scale;
  };
  const Case cases[] = {
      {2.0f, 4.0f, 1.2f},         // room to spare: the full 1.2
      {3.6f, 4.0f, 4.0f / 3.6f},  // grows until it meets its box
      {4.0f, 4.0f, 1.0f},         // already as wide as its box
      {5.0f, 4.0f, 0.8f},         // too wide: shrinks as without the choice
      {8.0f, 4.0f, 0.7f},         // and never below the floor
      {0.0f, 4.0f, 1.0f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(TextFit::scale(c.natural, c.box, 1.2f), c.scale, 1e-4f) << c.natural << " in " << c.box;
    EXPECT_NEAR(TextFit::scale(c.natural, c.box, 1.0f), TextFit::scale(c.natural, c.box), 1e-6f);
  }
}

}  // namespace
}  // namespace fb
