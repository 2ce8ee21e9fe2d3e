/*
 * Checks that a raster kept on disk comes back only for the same SVG text and size, that a damaged
 * file counts as a miss, and that a texture cache reuses the stored raster. The fixture supplies a
 * folder path with nothing there and a small surface of known pixels. The first two tests call
 * store() and load() directly; the last goes through TextureCache and a software renderer, which
 * needs no window.
 */
#include "platform/sdl/raster_disk_cache.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/asset.hpp"
#include "platform/core/assets.hpp"
#include "platform/sdl/texture_cache.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

// Serves as key text and is not rasterized here, so it does not matter that it says 10 x 10 while
// the stored surface is 7 x 5.
const std::string kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>";

class RasterDiskCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side from deleting each other's folder.
    folder_ = fs::temp_directory_path() / ("fb_raster_cache_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    raster_.reset(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ABGR8888));
    auto* px = static_cast<uint32_t*>(raster_->pixels);
    // Gives each pixel its own value, 0x01020304 then 0x02040608 and so on, so shifted rows or
    // swapped channels would show. Counting by pitch fills any row padding too.
    for (int i = 0; i < raster_->h * raster_->pitch / 4; ++i) px[i] = 0x01020304u * static_cast<uint32_t>(i + 1);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Compares row by row, since the two pitches may differ and padding bytes mean nothing. The
  // width times 4 holds for formats of four bytes a pixel, the kind used here.
  bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
    for (int y = 0; y < a.h; ++y) {
      if (std::memcmp(static_cast<const char*>(a.pixels) + y * a.pitch,
                      static_cast<const char*>(b.pixels) + y * b.pitch, static_cast<size_t>(a.w) * 4) != 0)
        return false;
    }
    return true;
  }
  // Takes the first entry, so the folder must exist and hold exactly one file: call it only after
  // a store.
  fs::path onlyFile() { return fs::directory_iterator(folder_)->path(); }

  fs::path folder_;
  SurfacePtr raster_;
};

TEST_F(RasterDiskCacheTest, GivesBackTheStoredPixelsForTheSameTextAndSize) {
  RasterDiskCache cache(folder_);
  EXPECT_EQ(cache.load(kSvg, 7, 5), nullptr);  // nothing kept yet
  cache.store(kSvg, 7, 5, *raster_);
  SurfacePtr back = RasterDiskCache(folder_).load(kSvg, 7, 5);  // a later run
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(samePixels(*back, *raster_));
  // A trailing space draws the same picture but still misses, because the text itself is compared
  // and not its meaning.
  EXPECT_EQ(cache.load(kSvg + " ", 7, 5), nullptr);  // the picture changed
  EXPECT_EQ(cache.load(kSvg, 8, 5), nullptr);        // another size
}

// A file that does not hold what its name promises is a miss, never a wrong picture.
TEST_F(RasterDiskCacheTest, ADamagedFileIsAMiss) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
  };
  const Case cases[] = {
      {"a pixel changed",
       [](const fs::path& p) {
         // Opening for both in and out keeps the contents; out alone would empty the file. The
         // size stays the same, so a length check could not notice this change.
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(-3, std::ios::end);
         f.put('\x7f');
       }},
      {"cut short", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 4); }},
      {"grown", [](const fs::path& p) { std::ofstream(p, std::ios::app | std::ios::binary) << "xx"; }},
      {"a wrong header",
       [](const fs::path& p) {
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         f.put('X');
       }},
      {"empty", [](const fs::path& p) { fs::resize_file(p, 0); }},
  };
  for (const Case& c : cases) {
    // Starting from an empty folder keeps one case's damage out of the next and leaves a single
    // file for onlyFile().
    fs::remove_all(folder_);
    RasterDiskCache cache(folder_);
    cache.store(kSvg, 7, 5, *raster_);
    // A hit before the damage proves that the miss afterwards comes from the damage.
    ASSERT_NE(cache.load(kSvg, 7, 5), nullptr) << c.what;
    c.damage(onlyFile());
    EXPECT_EQ(cache.load(kSvg, 7, 5), nullptr) << c.what;
  }
}

// Through the texture cache: the second cache (a later run) reads the raster the first
// one made, and its texture shows the same pixels.
TEST_F(RasterDiskCacheTest, ATextureCacheReusesTheRasterOfAnEarlierRun) {
  Assets::get().setRoots({FB_SOURCE_DIR "/tests/fixtures/assets", FB_BUILD_ASSETS});
  // The renderer draws straight into this surface, so the surface has to outlive it.
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr);
  RasterDiskCache disk(folder_);
  auto draw = [&] {
    // A new cache for each call has no textures in memory, so only the disk folder links the two
    // draws. It also goes before the renderer that its textures belong to.
    TextureCache cache(renderer);
    cache.keepRastersIn(&disk);
    const TextureCache::Raster r = cache.get(Image("square"), 48, 48, true, 48, 48);
    EXPECT_NE(r.texture, nullptr);
    // Clearing wipes the first draw, whose leftover pixels could otherwise make the second one
    // match.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect dst{0, 0, r.width, r.height};
    SDL_RenderCopy(renderer, r.texture, &dst, &dst);
    // SDL may batch draw commands, so they are flushed before the target's pixels are copied.
    SDL_RenderFlush(renderer);
    SurfacePtr copy(SDL_ConvertSurfaceFormat(target.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return copy;
  };
  SurfacePtr first = draw();
  ASSERT_FALSE(fs::is_empty(folder_));
  // Equal pixels would also result from rasterizing again; the unchanged write time is what shows
  // the file was reused.
  const auto written = fs::last_write_time(onlyFile());
  SurfacePtr second = draw();
  EXPECT_TRUE(samePixels(*first, *second));
  EXPECT_EQ(fs::last_write_time(onlyFile()), written);  // read, not made and written again
  SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace fb
