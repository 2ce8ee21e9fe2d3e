/*
 * Files each raster under a name built from a hash of the SVG text and the pixel size, as a raw
 * header followed by its pixel rows without padding. load() rebuilds the same name and returns a
 * surface only once header, length and checksum have all passed. store() writes a temporary file,
 * renames it over the target and then has prune() bring the folder back under its budget. The
 * object's only state is the folder path, so what one call leaves for the next is on disk.
 */
#include "platform/sdl/raster_disk_cache.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace fb {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'F', 'B', 'R', 'A', 'S', 'T', '0', '1'};

// Written and read as raw memory, so field order and widths are the file format: three 8-byte
// fields, then four of 4 bytes, 40 bytes with no padding. A changed layout or hash needs a new
// kMagic, so that older files miss.
struct Header {
  char magic[8];
  uint64_t svgHash;
  uint64_t pixelHash;
  uint32_t width, height;  // of the raster
  uint32_t format;         // SDL_PixelFormatEnum, 4 bytes per pixel
  uint32_t reserved;
};

// FNV-1a over bytes: the SVG text.
uint64_t hashText(std::string_view text) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
  return h ^ text.size();
}

// A word-at-a-time checksum of the pixel rows (width * 4 bytes each; rows of 4-byte pixels
// are whole words of 4 bytes, taken in pairs).
uint64_t hashPixels(const uint8_t* pixels, int width, int height, int pitch) {
  uint64_t h = 0x9e3779b97f4a7c15ULL;
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // Rows are found by pitch but only width * 4 bytes are hashed, so padding never changes the
    // result.
    const uint8_t* p = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    size_t i = 0;
    for (; i + 8 <= row; i += 8) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      h = (h ^ w) * 0x100000001b3ULL;
      // Multiplying carries bits upwards only; the shift brings high bits back down.
      h ^= h >> 29;
    }
    // An odd width leaves 4 bytes: width 3 has 12, one word of 8 and then 4 single bytes.
    for (; i < row; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
  }
  return h;
}

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

}  // namespace

std::optional<fs::path> RasterDiskCache::userFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    return fs::path(xdg) / "fruitblend" / "rasters";
  if (const char* home = std::getenv("HOME"); home && *home == '/') {
    return fs::path(home) / ".cache" / "fruitblend" / "rasters";
  }
  return std::nullopt;
}

fs::path RasterDiskCache::fileFor(uint64_t svgHash, int width, int height) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(svgHash), width, height);
  return folder_ / name;
}

SurfacePtr RasterDiskCache::load(std::string_view svg, int width, int height) const {
  const uint64_t svgHash = hashText(svg);
  FilePtr f(std::fopen(fileFor(svgHash, width, height).c_str(), "rb"));
  if (!f) return nullptr;
  Header h{};
  // The size is bounded before it is cast to int and before a surface is allocated for it.
  if (std::fread(&h, sizeof h, 1, f.get()) != 1 || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
      h.svgHash != svgHash || h.width == 0 || h.height == 0 || h.width > 16384 || h.height > 16384 ||
      SDL_BYTESPERPIXEL(h.format) != 4) {
    return nullptr;
  }
  const int w = static_cast<int>(h.width), ht = static_cast<int>(h.height);
  if (w != width || ht != height) return nullptr;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, ht, 32, h.format));
  if (!s) return nullptr;
  auto* pixels = static_cast<uint8_t*>(s->pixels);
  const size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < ht; ++y) {
    if (std::fread(pixels + static_cast<size_t>(y) * static_cast<size_t>(s->pitch), row, 1, f.get()) != 1)
      return nullptr;
  }
  if (std::fgetc(f.get()) != EOF) return nullptr;  // longer than its header says
  if (hashPixels(pixels, w, ht, s->pitch) != h.pixelHash) return nullptr;
  return s;
}

void RasterDiskCache::store(std::string_view svg, int width, int height, const SDL_Surface& raster) const {
  if (SDL_BYTESPERPIXEL(raster.format->format) != 4 || raster.w != width || raster.h != height) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return;
  const uint64_t svgHash = hashText(svg);
  const fs::path target = fileFor(svgHash, width, height);
  // The process id keeps two running games off each other's temporary file, and the .part ending
  // keeps prune() from counting it.
  const fs::path temp = target.string() + "." + std::to_string(getpid()) + ".part";
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.svgHash = svgHash;
  h.width = static_cast<uint32_t>(raster.w);
  h.height = static_cast<uint32_t>(raster.h);
  h.format = raster.format->format;
  const auto* pixels = static_cast<const uint8_t*>(raster.pixels);
  h.pixelHash = hashPixels(pixels, raster.w, raster.h, raster.pitch);
  {
    FilePtr f(std::fopen(temp.c_str(), "wb"));
    if (!f) return;
    bool ok = std::fwrite(&h, sizeof h, 1, f.get()) == 1;
    const size_t row = static_cast<size_t>(raster.w) * 4;
    for (int y = 0; ok && y < raster.h; ++y) {
      ok = std::fwrite(pixels + static_cast<size_t>(y) * static_cast<size_t>(raster.pitch), row, 1, f.get()) == 1;
    }
    // The flush comes first in the expression so that it runs even after a failed write; errors
    // held back by buffering show up here.
    ok = std::fflush(f.get()) == 0 && ok;
    if (!ok) {
      f.reset();
      fs::remove(temp, ec);
      return;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) fs::remove(temp, ec);
  prune();
}

void RasterDiskCache::prune() const {
  struct Kept {
    fs::path path;
    fs::file_time_type time;
    uintmax_t size;
  };
  std::vector<Kept> kept;
  uintmax_t total = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    if (entry.path().extension() != ".raster") continue;
    const uintmax_t size = entry.file_size(ec);
    if (ec) continue;
    kept.push_back({entry.path(), entry.last_write_time(ec), size});
    total += size;
  }
  if (total <= kBudgetBytes) return;
  // load() does not touch the file time, so the order is by when a raster was written, not by when
  // it was last read.
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.time < b.time; });
  for (const Kept& k : kept) {
    if (total <= kBudgetBytes) break;
    // Only files really removed lower the total. Three of 100 MiB make 300, over the 256 budget;
    // removing the oldest leaves 200 and the loop stops.
    if (fs::remove(k.path, ec)) total -= k.size;
  }
}

}  // namespace fb
