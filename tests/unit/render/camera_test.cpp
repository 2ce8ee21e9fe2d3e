/*
 * Checks how the camera fits a 9:16 view into a window and converts between pixels and world
 * units. The window size is the one input: setWindowSize changes static state, and the viewport,
 * the scale and both conversions follow from it, so a test sets the size before it reads anything
 * else. The view is ten units high in the tested windows, with y going up in the world and down on
 * the screen.
 */
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fb {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  // The size is static and outlives a test, so it is put back for the tests that follow.
  void TearDown() override { Camera::setWindowSize(540, 960); }
};

TEST_F(CameraTest, ViewportIsLargestCentred9By16Area) {
  struct Case {
    int w, h;
    Viewport expected;
  };
  // In 1280x720 the height limits: 720 * 9 / 16 = 405 wide, and (1280 - 405) / 2 = 437.5 is cut to
  // 437. In 540x1200 the width limits: 540 * 16 / 9 = 960 high, which leaves 120 above and below.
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
  // At 777x1000 the exact width would be 562.5 pixels, so the round trip is also tried where the
  // viewport had to be rounded.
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
    // The tolerance on x is wider because the viewport has whole pixels: half a pixel is about
    // 0.007 units at 72 pixels per unit.
    EXPECT_NEAR(topLeft.x, -Camera::kHalfWidth, 0.02f);
    const Vec3 bottom = Camera::screenToWorld(
        {static_cast<float>(v.x) + static_cast<float>(v.width) / 2, static_cast<float>(v.y + v.height), 0});
    EXPECT_NEAR(bottom.y, -Camera::kHalfHeight, 1e-3f);
    EXPECT_NEAR(bottom.x, 0.0f, 1e-3f);
  }
}

TEST_F(CameraTest, WorldYGoesUpScreenYGoesDown) {
  Camera::setWindowSize(540, 960);
  // 960 pixels over ten units make 96 per unit, so one unit up from the centre at y 480 is y 384.
  EXPECT_FLOAT_EQ(Camera::pixelsPerUnit(), 96.0f);
  const Vec2 up = Camera::worldToScreen({0, 1, 0});
  const Vec2 centre = Camera::worldToScreen({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, 270.0f);
  EXPECT_FLOAT_EQ(centre.y, 480.0f);
  EXPECT_FLOAT_EQ(up.y, 480.0f - 96.0f);
}

TEST_F(CameraTest, TheLayoutBoxStaysTenUnitsHighAndOnlyItsPixelsAreInTheView) {
  struct Case {
    int w, h;
    Viewport box;
  };
  // In 540x1170 the box is 960 high, with (1170 - 960) / 2 = 105 above it. In 1920x1080 the width
  // 607.5 becomes 608, and (1920 - 608) / 2 = 656.
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},       // 9:16
      {540, 1170, {0, 105, 540, 960}},    // 9:19.5, most phones
      {450, 1050, {0, 125, 450, 800}},    // 9:21
      {720, 960, {90, 0, 540, 960}},      // 3:4, tablets
      {1920, 1080, {656, 0, 608, 1080}},  // 16:9, a desktop window made fullscreen
  };
  for (const auto& c : cases) {
    Camera::setWindowSize(c.w, c.h);
    const Viewport& v = Camera::viewport();
    const std::string shape = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_EQ(v.x, c.box.x) << shape;
    EXPECT_EQ(v.y, c.box.y) << shape;
    EXPECT_EQ(v.width, c.box.width) << shape;
    EXPECT_EQ(v.height, c.box.height) << shape;
    EXPECT_NEAR(static_cast<float>(v.height) / Camera::pixelsPerUnit(), 10.0f, 1e-4f) << shape;
    // Takes a pixel to the world and asks viewContains there, so the conversion and the view's
    // edges have to agree.
    auto inView = [](float x, float y) { return Camera::viewContains(Camera::screenToWorld({x, y, 0})); };
    const float left = static_cast<float>(v.x), top = static_cast<float>(v.y);
    const float right = left + static_cast<float>(v.width), bottom = top + static_cast<float>(v.height);
    EXPECT_TRUE(inView(c.w * 0.5f, c.h * 0.5f)) << shape;
    // Sideways the checks keep 1.5 pixels from the edge, because the box's width can be rounded,
    // as with 608 for 607.5. The heights are exact here, so half a pixel, the middle of the first
    // row, is enough.
    EXPECT_TRUE(inView(left + 1.5f, top + 0.5f)) << shape << " the box's top-left pixel";
    EXPECT_TRUE(inView(right - 1.5f, bottom - 0.5f)) << shape << " its bottom-right pixel";
    // Bars at the sides exist only when x is above 0, and bars above and below only when y is;
    // 540x960 has neither.
    if (v.x > 0) {
      EXPECT_FALSE(inView(left - 1.5f, c.h * 0.5f)) << shape << " left of the box";
      EXPECT_FALSE(inView(right + 1.5f, c.h * 0.5f)) << shape << " right of it";
      EXPECT_FALSE(inView(0.5f, 0.5f)) << shape << " the window's corner";
    }
    if (v.y > 0) {
      EXPECT_FALSE(inView(c.w * 0.5f, top - 1.5f)) << shape << " above the box";
      EXPECT_FALSE(inView(c.w * 0.5f, bottom + 1.5f)) << shape << " below it";
      EXPECT_FALSE(inView(0.5f, c.h - 0.5f)) << shape << " the window's corner";
    }
  }
}

TEST_F(CameraTest, ViewContainsItsEdgesAndNothingPastThem) {
  const float w = Camera::kHalfWidth, h = Camera::kHalfHeight;
  struct Case {
    Vec3 p;
    bool inside;
  };
  // The edges themselves count as inside. A point at x 4.3 is past the half width of about 2.81,
  // and one at y 6.4 past the half height of 5.
  const Case cases[] = {{{0, 0, 0}, true},          {{w, h, 0}, true},           {{-w, -h, 0}, true},
                        {{w + 0.01f, 0, 0}, false}, {{0, -h - 0.01f, 0}, false}, {{4.3f, 3.88f, 0}, false},
                        {{0, 6.4f, 0}, false}};
  for (const auto& c : cases) EXPECT_EQ(Camera::viewContains(c.p), c.inside) << c.p.x << ", " << c.p.y;
}

}  // namespace
}  // namespace fb
