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

}  // namespace
}  // namespace fb
