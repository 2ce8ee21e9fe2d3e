#include "platform/sdl/texture_cache.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/core/runtime_images.hpp"

namespace fb {
namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Assets::get().setRoots({FB_SOURCE_DIR "/tests/fixtures/assets", FB_BUILD_ASSETS});
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextureCacheTest, RasterizesOncePerSize) {
  TextureCache cache(renderer_);
  const Image square("square");  // 100 x 100 SVG px
  auto a = cache.get(square, 96, 96, true, 96, 96);
  ASSERT_NE(a.texture, nullptr);
  EXPECT_EQ(a.width, 96);
  EXPECT_EQ(a.height, 96);
  cache.beginFrame();
  EXPECT_EQ(cache.get(square, 96, 96, true, 96, 96).texture, a.texture);
  auto b = cache.get(square, 48, 48, true, 96, 96);
  EXPECT_NE(b.texture, a.texture);
  EXPECT_EQ(b.width, 48);
  EXPECT_EQ(cache.rasterizations(), 2u);
  EXPECT_EQ(cache.bytes(), (96u * 96 + 48 * 48) * 4);
}

TEST_F(TextureCacheTest, UnsettledSizesReuseTheNearestRaster) {
  struct Case {
    int wanted;
    int expectedWidth;  // raster handed out
  };
  const Case cases[] = {
      {40, 48},  // the smallest raster that is at least as large
      {60, 96},
      {200, 96},  // larger than all: the base raster, drawn scaled up
  };
  TextureCache cache(renderer_);
  const Image square("square");
  cache.get(square, 96, 96, true, 96, 96);
  cache.get(square, 48, 48, true, 96, 96);
  for (const auto& c : cases) {
    EXPECT_EQ(cache.get(square, c.wanted, c.wanted, false, 96, 96).width, c.expectedWidth) << c.wanted;
  }
  EXPECT_EQ(cache.rasterizations(), 2u);
}

TEST_F(TextureCacheTest, FirstDrawOfAnUnsettledSizeMakesTheBaseRaster) {
  TextureCache cache(renderer_);
  auto r = cache.get(Image("square"), 10, 10, false, 96, 96);
  EXPECT_EQ(r.width, 96);
  EXPECT_EQ(cache.rasterizations(), 1u);
}

TEST_F(TextureCacheTest, OverBudgetTheLeastRecentlyUsedGo) {
  TextureCache cache(renderer_, 100 * 100 * 4 * 2);  // room for two 100 x 100 rasters
  const Image square("square");
  for (int size : {100, 99, 98}) {
    cache.get(square, size, size, true, 100, 100);
    cache.beginFrame();
  }
  cache.beginFrame();
  EXPECT_LE(cache.bytes(), 100u * 100 * 4 * 2);
  EXPECT_EQ(cache.textureCount(), 2u);
  cache.get(square, 98, 98, true, 100, 100);  // newest kept
  EXPECT_EQ(cache.rasterizations(), 3u);
  cache.get(square, 100, 100, true, 100, 100);  // oldest was dropped: made again
  EXPECT_EQ(cache.rasterizations(), 4u);
}

TEST_F(TextureCacheTest, MissingImageGivesNoTexture) {
  TextureCache cache(renderer_);
  EXPECT_EQ(cache.get(Image("nothing/here"), 10, 10, true, 10, 10).texture, nullptr);
  EXPECT_NE(cache.softDot(), nullptr);
}

// A picture made at run time is replaced again and again under one name (every photo):
// each frame after a replacement draws from rasters of the new picture only, and the cache
// holds no more than it did for one picture.
TEST_F(TextureCacheTest, AReplacedRunTimePictureLeavesNoRasterBehind) {
  const Image shot = RuntimeImages::named("texture-cache-test");
  std::vector<uint32_t> px(10 * 10, 0xFFFF0000u);
  std::string error;
  TextureCache cache(renderer_);
  Log::clear();
  cache.beginFrame();
  EXPECT_EQ(cache.get(shot, 10, 10, true, 10, 10).texture, nullptr) << "asked for before it was put";
  ASSERT_TRUE(RuntimeImages::get().put(shot, 10, 10, px.data(), 40, error)) << error;
  const uint64_t made = cache.rasterizations();
  for (int photo = 0; photo < 50; ++photo) {
    cache.beginFrame();
    EXPECT_EQ(cache.textureCount(), 0u) << photo;
    EXPECT_EQ(cache.bytes(), 0u) << photo;
    EXPECT_NE(cache.get(shot, 10, 10, true, 10, 10).texture, nullptr) << photo;
    EXPECT_NE(cache.get(shot, 5, 5, true, 10, 10).texture, nullptr) << photo;
    EXPECT_EQ(cache.textureCount(), 2u) << photo;
    EXPECT_EQ(cache.bytes(), (10u * 10 + 5 * 5) * 4) << photo;
    cache.beginFrame();  // a frame without a new picture keeps its rasters
    cache.get(shot, 10, 10, true, 10, 10);
    EXPECT_EQ(cache.textureCount(), 2u) << photo;
    std::fill(px.begin(), px.end(), 0xFF000000u | static_cast<uint32_t>(photo));
    ASSERT_TRUE(RuntimeImages::get().put(shot, 10, 10, px.data(), 40, error)) << error;
  }
  EXPECT_EQ(cache.rasterizations(), made + 100) << "two sizes of each picture, made once each";
  ASSERT_TRUE(RuntimeImages::get().remove(shot));
  cache.beginFrame();
  EXPECT_EQ(cache.textureCount(), 0u);
  EXPECT_EQ(cache.get(shot, 10, 10, true, 10, 10).texture, nullptr) << "removed";
}

TEST_F(TextureCacheTest, ABrokenImageIsReportedOnceAndNotDrawn) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("fb_texture_cache_" + std::to_string(::getpid()));
  fs::create_directories(root / "art" / "t");
  std::ifstream good(FB_SOURCE_DIR "/fuzz/seeds/image/rgba_4x3.png", std::ios::binary);
  const std::string png(std::istreambuf_iterator<char>(good), {});
  // The header passes, the pixel data is cut off: only decoding finds it.
  std::ofstream(root / "art" / "t" / "cut.png", std::ios::binary) << png.substr(0, 40);
  std::ofstream(root / "art" / "t" / "garbage.svg", std::ios::binary) << "no picture";
  Assets::get().setRoots({root, FB_SOURCE_DIR "/tests/fixtures/assets"});
  Log::clear();
  TextureCache cache(renderer_);
  for (int frame = 0; frame < 5; ++frame) {
    cache.beginFrame();
    EXPECT_EQ(cache.get(Image("t/cut"), 4, 3, true, 4, 3).texture, nullptr);
    EXPECT_EQ(cache.get(Image("t/garbage"), 10, 10, true, 10, 10).texture, nullptr);
    EXPECT_NE(cache.get(Image("square"), 10, 10, true, 10, 10).texture, nullptr);  // the rest is drawn
  }
  auto linesStarting = [](const std::string& prefix) {
    return std::count_if(Log::lines().begin(), Log::lines().end(),
                         [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(linesStarting("art/t/cut.png: cannot be decoded ("), 1);
  EXPECT_EQ(linesStarting("art/t/garbage.svg: not an SVG picture (no <svg> tag)"), 1);
  fs::remove_all(root);
}

// Parts of one picture asked for in turn (a backdrop as the window changes shape): a part
// is rasterized alone, at its own size; a part that a raster of the same size holds is drawn
// from it; an unsettled size falls back to a whole raster.
TEST_F(TextureCacheTest, APartIsRasterizedAloneAndDrawnFromAnyRasterThatHoldsIt) {
  struct Case {
    int size;  // of the whole raster the part belongs to
    PixelRect part;
    bool rasterize;
    PixelRect shown;  // the part of the picture at that size the raster handed out holds
    uint64_t rasterizations;
  };
  const Case cases[] = {
      {96, {10, 20, 30, 40}, true, {10, 20, 30, 40}, 1},  // made for the part alone
      {96, {12, 22, 10, 10}, true, {10, 20, 30, 40}, 1},  // held by the first
      {96, {50, 50, 30, 30}, true, {50, 50, 30, 30}, 2},  // another part: made too
      {48, {0, 0, 10, 10}, false, {0, 0, 48, 48}, 3},     // unsettled: the whole base raster, made once
      {96, {60, 10, 36, 20}, false, {0, 0, 96, 96}, 3},   // unsettled: the whole raster there is
      {96, {0, 0, 96, 96}, true, {0, 0, 96, 96}, 3},      // the whole picture is a part too
  };
  TextureCache cache(renderer_);
  const Image square("square");
  for (const auto& c : cases) {
    cache.beginFrame();
    const auto r = cache.get(square, c.size, c.size, c.rasterize, 96, 96, c.part);
    ASSERT_NE(r.texture, nullptr);
    EXPECT_EQ(r.part, c.shown) << c.part.x << "," << c.part.y;
    EXPECT_EQ(cache.rasterizations(), c.rasterizations) << c.part.x << "," << c.part.y;
    // A part's texture is the part's size: only the whole raster is 96 x 96.
    const bool whole = c.shown == PixelRect{0, 0, c.size, c.size};
    EXPECT_EQ(r.width, whole ? 96 : c.shown.width);
    EXPECT_EQ(r.height, whole ? 96 : c.shown.height);
  }
  EXPECT_EQ(cache.bytes(), (30u * 40 + 30 * 30 + 96 * 96) * 4);
}

// The disk keeps each part apart: another part is another file, the same part a hit.
TEST_F(TextureCacheTest, TheDiskCacheFilesEachPartApart) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("fb_texture_parts_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const RasterDiskCache disk(folder);
  auto files = [&] { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); };
  const Image square("square");
  {
    TextureCache cache(renderer_);
    cache.keepRastersIn(&disk);
    cache.get(square, 96, 96, true, 96, 96, PixelRect{0, 0, 40, 96});
    cache.get(square, 96, 96, true, 96, 96, PixelRect{50, 0, 40, 96});
  }
  EXPECT_EQ(files(), 2);
  std::vector<fs::file_time_type> written;
  for (const auto& f : fs::directory_iterator(folder)) written.push_back(f.last_write_time());
  TextureCache later(renderer_);  // a later run
  later.keepRastersIn(&disk);
  const auto r = later.get(square, 96, 96, true, 96, 96, PixelRect{50, 0, 40, 96});
  EXPECT_EQ(r.width, 40);
  std::vector<fs::file_time_type> after;
  for (const auto& f : fs::directory_iterator(folder)) after.push_back(f.last_write_time());
  EXPECT_EQ(after, written);  // read back, not rasterized and written again
  fs::remove_all(folder);
}

// A raster made in bands is filed on disk under the name a raster made whole has, and only
// once it is whole: a later run draws it from the file, and prepares it in one call.
TEST_F(TextureCacheTest, ARasterMadeInBandsIsFiledOnDiskAsAWholeOne) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("fb_texture_bands_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const RasterDiskCache disk(folder);
  auto files = [&] {
    return fs::exists(folder) ? std::distance(fs::directory_iterator(folder), fs::directory_iterator()) : 0;
  };
  const Image square("square");
  const PixelRect part{8, 4, 80, 90};
  for (const std::optional<PixelRect> asked : {std::optional<PixelRect>{}, std::optional<PixelRect>{part}}) {
    fs::remove_all(folder);
    {
      TextureCache cache(renderer_);
      cache.keepRastersIn(&disk);
      cache.setBandPixels(96 * 10);
      int bands = 0;
      while (cache.prepare(square, 96, 96, asked) == TextureCache::Step::Band) {
        ++bands;
        EXPECT_EQ(files(), 0) << "no band is filed";
        ASSERT_LE(bands, 20);
      }
      EXPECT_GE(bands, 6) << asked.has_value();  // 10 or 12 rows a band
      EXPECT_EQ(cache.rasterizations(), 1u);
    }
    EXPECT_EQ(files(), 1) << asked.has_value();
    const fs::file_time_type written = fs::directory_iterator(folder)->last_write_time();
    TextureCache later(renderer_);
    later.keepRastersIn(&disk);
    later.setBandPixels(96 * 10);
    EXPECT_EQ(later.prepare(square, 96, 96, asked), TextureCache::Step::Made) << "read back at once";
    EXPECT_FALSE(later.banding());
    TextureCache drawn(renderer_);  // a raster made whole finds the banded one's file
    drawn.keepRastersIn(&disk);
    const auto r = drawn.get(square, 96, 96, true, 96, 96, asked);
    EXPECT_EQ(r.part, asked.value_or(PixelRect{0, 0, 96, 96}));
    EXPECT_EQ(files(), 1) << "the same file";
    EXPECT_EQ(fs::directory_iterator(folder)->last_write_time(), written) << "read, not written again";
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace fb
