/*
 * Clips a textured quad to convex windows and checks the area that is left and the texture
 * coordinates of its corners, then checks which outlines count as convex. Areas are compared
 * instead of corner lists, so the order and starting corner of the result don't matter.
 */
#include "platform/render/convex_clip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fb {
namespace {

// signedArea2 gives twice the area with a sign that depends on the winding, hence the absolute
// value and the half. A result without corners must come out as 0.
float area(const ClipPolygon& p) {
  std::vector<Vec2> corners;
  for (const ClipVertex& v : p.vertices()) corners.push_back(v.position);
  return std::fabs(ConvexClip::signedArea2(corners)) * 0.5f;
}

// A 2 x 2 quad at the origin whose texture coordinates are its position halved.
std::vector<ClipVertex> unitQuad() {
  return {{{0, 0}, {0, 0}}, {{2, 0}, {1, 0}}, {{2, 2}, {1, 1}}, {{0, 2}, {0, 1}}};
}

TEST(ConvexClip, KeepsWhatLiesInsideTheWindowWhicheverWayItWinds) {
  struct Case {
    const char* name;
    std::vector<Vec2> window;
    float area;
  };
  // The triangle over a corner has area 2, but only its part with x from 1 to 2 and y from 0 to 1
  // lies on the quad, which leaves 1.
  const Case cases[] = {
      {"window around the quad", {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}}, 4},
      {"window inside the quad", {{0.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}}, 1},
      {"the same, clockwise", {{0.5f, 0.5f}, {0.5f, 1.5f}, {1.5f, 1.5f}, {1.5f, 0.5f}}, 1},
      {"lower half", {{-1, -1}, {3, -1}, {3, 1}, {-1, 1}}, 2},
      {"triangle over a corner", {{1, -1}, {3, 1}, {1, 1}}, 1},
      {"triangle cutting a corner off", {{1, 0}, {2, 0}, {2, 1}}, 0.5f},
      {"beside it", {{5, 5}, {6, 5}, {6, 6}}, 0},
  };
  for (const Case& c : cases) {
    ClipPolygon out;
    ConvexClip::clip(unitQuad(), c.window, out);
    EXPECT_NEAR(area(out), c.area, 1e-4f) << c.name;
    for (const ClipVertex& v : out.vertices()) {
      // Cut edges carry the texture coordinate of the point they pass through.
      EXPECT_NEAR(v.uv.x, v.position.x * 0.5f, 1e-5f) << c.name;
      EXPECT_NEAR(v.uv.y, v.position.y * 0.5f, 1e-5f) << c.name;
    }
  }
}

TEST(ConvexClip, ConvexMeansEveryTurnTheSameWayRoundAnArea) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
    bool convex;
  };
  // The glass has a corner at (0, 0) in the middle of its base: a zero turn is allowed there, as
  // long as the outline encloses an area.
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
      {"square, clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
      {"tapered glass with a straight run", {{-0.4f, 0}, {0, 0}, {0.4f, 0}, {0.5f, 1}, {-0.5f, 1}}, true},
      {"notched", {{0, 0}, {1, 0}, {0.3f, 0.3f}, {0, 1}}, false},
      {"all on one line", {{0, 0}, {1, 1}, {2, 2}}, false},
      {"two corners", {{0, 0}, {1, 0}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvexClip::isConvex(c.outline), c.convex) << c.name;
}

}  // namespace
}  // namespace fb
