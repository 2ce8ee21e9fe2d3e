#include "platform/sdl/raster_crop.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/render/view.hpp"
#include "platform/sdl/asset_check.hpp"

namespace fb {
namespace {

// The demo backdrop: a 1780 x 1320 canvas of bleed around the 563 x 1000 view.
constexpr Vec2 kBackdrop{1780, 1320};

// Where the renderer draws a backdrop centred on the view of a w x h target, and the
// pixel size of its whole raster.
struct Drawn {
  SDL_FRect dst;
  int width, height;
};
Drawn backdropIn(int w, int h) {
  const View view = View::letterbox(w, h);
  const float toScreen = view.pixelsPerUnit / 100.0f;
  const float dw = kBackdrop.x * toScreen, dh = kBackdrop.y * toScreen;
  return {{view.centerX() - dw * 0.5f, view.centerY() - dh * 0.5f, dw, dh},
          static_cast<int>(std::lround(dw)),
          static_cast<int>(std::lround(dh))};
}

TEST(RasterCrop, AWindowGetsThePartOfTheBackdropItShowsAndAPixelMore) {
  struct Case {
    int w, h;
    PixelRect part;  // of the whole raster
  };
  const Case cases[] = {
      {540, 960, {583, 152, 543, 963}},    // 9:16: a quarter of the 1709 x 1267 raster
      {1920, 1080, {0, 171, 1922, 1084}},  // 16:9: the full width (the bleed is cut for it), not the height
      {540, 1170, {583, 47, 543, 1173}},   // 9:19.5: taller
      {450, 1050, {486, 2, 452, 1052}},    // 9:21: nearly the full height, 9:16 wide
  };
  for (const auto& c : cases) {
    const Drawn d = backdropIn(c.w, c.h);
    EXPECT_EQ(RasterCrop::visible(d.dst, d.width, d.height, c.w, c.h), c.part) << c.w << "x" << c.h;
  }
}

// Whatever the shape, the part's place covers the whole target with one raster pixel to
// spare on each side, unless the raster ends first (a target wider than 16:9 or taller than
// 9:21 shows the whole backdrop and the clear colour beyond).
TEST(RasterCrop, ThePartCoversTheTargetWithOnePixelToSpare) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1920, 1080}, std::pair{540, 1170}, std::pair{450, 1050},
                             std::pair{90, 160}, std::pair{4000, 900}, std::pair{333, 2001}}) {
    const Drawn d = backdropIn(w, h);
    const PixelRect part = RasterCrop::visible(d.dst, d.width, d.height, w, h);
    const SDL_FRect at = RasterCrop::place(part, d.dst, d.width, d.height);
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    // Each side either is the raster's own edge or lies between one and two raster pixels
    // (about one target pixel each) past the target's edge.
    const float px = d.dst.w / static_cast<float>(d.width), py = d.dst.h / static_cast<float>(d.height);
    auto margin = [](float past, float pixel, bool edgeOfRaster) {
      return edgeOfRaster || (past >= pixel - 0.01f && past < 2 * pixel + 0.01f);
    };
    EXPECT_TRUE(margin(-at.x, px, part.x == 0)) << shape << " left " << at.x;
    EXPECT_TRUE(margin(-at.y, py, part.y == 0)) << shape << " top " << at.y;
    EXPECT_TRUE(margin(at.x + at.w - static_cast<float>(w), px, part.x + part.width == d.width)) << shape << " right";
    EXPECT_TRUE(margin(at.y + at.h - static_cast<float>(h), py, part.y + part.height == d.height))
        << shape << " bottom";
  }
}

TEST(RasterCrop, APictureOffTheTargetShowsNothing) {
  const SDL_FRect beside{600, 0, 100, 100};
  EXPECT_TRUE(RasterCrop::visible(beside, 100, 100, 540, 960).empty());
  const SDL_FRect above{0, -100, 100, 100};
  EXPECT_TRUE(RasterCrop::visible(above, 100, 100, 540, 960).empty());
  const SDL_FRect inside{10, 10, 100, 100};  // wholly on the target: the whole raster
  EXPECT_EQ(RasterCrop::visible(inside, 100, 100, 540, 960), (PixelRect{0, 0, 100, 100}));
}

uint32_t at(const SDL_Surface& s, int x, int y) {
  return static_cast<const uint32_t*>(s.pixels)[y * (s.pitch / 4) + x];
}

int largestChannelDifference(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift = 0; shift < 32; shift += 8)
    d = std::max(d, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  return d;
}

// The cut SVG rasterizes, pixel for pixel, the part of the whole raster it names.
TEST(RasterCrop, TheCutPictureIsThePartOfTheWholeRaster) {
  std::ifstream in(FB_SOURCE_DIR "/assets/art/demo/backdrop.svg", std::ios::binary);
  const std::string svg(std::istreambuf_iterator<char>(in), {});
  struct Case {
    int width, height;  // the whole raster
    PixelRect part;
  };
  const Case cases[] = {
      {1709, 1267, {583, 152, 543, 963}},  // 540 x 960
      {1424, 1056, {486, 2, 452, 1052}},   // 450 x 1050
      {400, 297, {0, 37, 400, 222}},       // a band across
      {400, 297, {399, 296, 1, 1}},        // the last pixel
  };
  ASSERT_FALSE(svg.empty());
  for (const auto& c : cases) {
    std::string problem;
    // The whole raster as the texture cache makes it: at the larger ratio both ways, which
    // may add a row or column (1709 x 1268 for 1709 x 1267).
    const float scale = RasterCrop::rasterScale(kBackdrop, c.width, c.height);
    SurfacePtr whole = AssetCheck::decodeSvg(svg, static_cast<int>(std::ceil(kBackdrop.x * scale - 1e-3f)),
                                             static_cast<int>(std::ceil(kBackdrop.y * scale - 1e-3f)), problem);
    ASSERT_NE(whole, nullptr) << problem;
    const auto cut = RasterCrop::svg(svg, kBackdrop, scale, c.part);
    ASSERT_TRUE(cut);
    SurfacePtr part = AssetCheck::decodeSvg(*cut, c.part.width, c.part.height, problem);
    ASSERT_NE(part, nullptr) << problem;
    ASSERT_GE(part->w, c.part.width);
    ASSERT_GE(part->h, c.part.height);
    int worst = 0;
    for (int y = 0; y < c.part.height; ++y) {
      for (int x = 0; x < c.part.width; ++x)
        worst = std::max(worst, largestChannelDifference(at(*part, x, y), at(*whole, c.part.x + x, c.part.y + y)));
    }
    EXPECT_LE(worst, 2) << c.width << "x" << c.height << " part at " << c.part.x << "," << c.part.y;
  }
}

TEST(RasterCrop, TheRootElementIsRewrittenAndTheRestKept) {
  const std::string svg =
      "<?xml version='1.0'?>\n<!-- <svg width='1'> -->\n<svg xmlns='http://www.w3.org/2000/svg'\n"
      "  width=\"200\" height = '100' preserveAspectRatio='none' viewBox='-50 0 400 200' "
      "stroke-width='3'><rect width='9' height='9'/></svg>";
  const auto cut = RasterCrop::svg(svg, {200, 100}, 0.5f, {10, 20, 30, 40});
  ASSERT_TRUE(cut);
  // Scale 0.5: the part is 60 x 80 picture pixels from (20, 40), 2 viewBox units each.
  EXPECT_EQ(*cut,
            "<?xml version='1.0'?>\n<!-- <svg width='1'> -->\n<svg width=\"60\" height=\"80\" "
            "viewBox=\"-10 80 120 160\" xmlns='http://www.w3.org/2000/svg'\n  stroke-width='3'>"
            "<rect width='9' height='9'/></svg>");
  // A viewBox of another shape than the picture is fitted with margins: not cut.
  EXPECT_FALSE(RasterCrop::svg("<svg width='200' height='100' viewBox='0 0 100 100'/>", {200, 100}, 1, {0, 0, 5, 5}));
  EXPECT_FALSE(RasterCrop::svg("no picture", {200, 100}, 1, {0, 0, 5, 5}));
}

}  // namespace
}  // namespace fb
