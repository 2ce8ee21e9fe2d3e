#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

namespace fb {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void TearDown() override { Camera::setWindowSize(540, 960); }
};

TEST_F(CameraTest, ViewportIsLargestCentred9By16Area) {
  struct Case {
    int w, h;
    Viewport expected;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},      // exactly portrait
      {1080, 1920, {0, 0, 1080, 1920}},  // design resolution
      {1280, 720, {437, 0, 405, 720}},   // landscape: bars left and right
      {540, 1200, {0, 120, 540, 960}},   // taller phone: bars top and bottom
      {1, 1, {0, 0, 1, 1}},              // degenerate, still a usable area
  };
  for (const auto& c : cases) {
    Camera::setWindowSize(c.w, c.h);
    const Viewport& v = Camera::viewport();
    EXPECT_EQ(v.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(v.height, c.expected.height) << c.w << "x" << c.h;
  }
}

TEST_F(CameraTest, ScreenToWorldRoundTripsAndShowsTenUnitsOfHeight) {
  const int sizes[][2] = {{540, 960}, {1080, 1920}, {1280, 720}, {540, 1200}, {777, 1000}};
  const Vec3 points[] = {{0, 0, 0}, {2.5f, 4.5f, 0}, {-2.81f, -5, 0}, {1.25f, -3.75f, 0}};
  for (const auto& s : sizes) {
    Camera::setWindowSize(s[0], s[1]);
    for (const Vec3& p : points) {
      const Vec2 screen = Camera::worldToScreen(p);
      const Vec3 back = Camera::screenToWorld({screen.x, screen.y, 7.0f});  // depth does not matter
      EXPECT_NEAR(back.x, p.x, 1e-4f) << s[0] << "x" << s[1];
      EXPECT_NEAR(back.y, p.y, 1e-4f) << s[0] << "x" << s[1];
      EXPECT_EQ(back.z, 0.0f);
    }
    const Viewport& v = Camera::viewport();
    // The viewport's top-left corner is the world's (-halfWidth, +5), its bottom centre y -5.
    const Vec3 topLeft = Camera::screenToWorld({static_cast<float>(v.x), static_cast<float>(v.y), 0});
    EXPECT_NEAR(topLeft.y, Camera::kHalfHeight, 1e-3f);
    EXPECT_NEAR(topLeft.x, -Camera::kHalfWidth, 0.02f);
    const Vec3 bottom = Camera::screenToWorld(
        {static_cast<float>(v.x) + static_cast<float>(v.width) / 2, static_cast<float>(v.y + v.height), 0});
    EXPECT_NEAR(bottom.y, -Camera::kHalfHeight, 1e-3f);
    EXPECT_NEAR(bottom.x, 0.0f, 1e-3f);
  }
}

TEST_F(CameraTest, WorldYGoesUpScreenYGoesDown) {
  Camera::setWindowSize(540, 960);
  EXPECT_FLOAT_EQ(Camera::pixelsPerUnit(), 96.0f);
  const Vec2 up = Camera::worldToScreen({0, 1, 0});
  const Vec2 centre = Camera::worldToScreen({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, 270.0f);
  EXPECT_FLOAT_EQ(centre.y, 480.0f);
  EXPECT_FLOAT_EQ(up.y, 480.0f - 96.0f);
}

}  // namespace
}  // namespace fb
