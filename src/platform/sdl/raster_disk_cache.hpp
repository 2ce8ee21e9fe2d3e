#pragma once
// RasterDiskCache: SVG rasters kept on disk between runs, so a window's first frames show
// pictures without rasterizing them again (the backdrops, with their bleed, take tens of
// milliseconds each). A raster is filed under a hash of the SVG text and its pixel size,
// and read back only when its header, size and pixel checksum all agree; anything else is
// a miss and is rasterized as usual. Files are written whole and renamed into place, so a
// second game on the same folder never reads half a file.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/sdl/asset_check.hpp"

namespace fb {

class RasterDiskCache {
 public:
  /// Rasters under folder (made when first written to).
  explicit RasterDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// The game's folder in the user's cache ($XDG_CACHE_HOME, else ~/.cache); nullopt when
  /// neither is known.
  static std::optional<std::filesystem::path> userFolder();

  /// The raster of svg at width x height made by an earlier run, or null.
  SurfacePtr load(std::string_view svg, int width, int height) const;
  /// Keeps the raster of svg at width x height for later runs; failures are silent (the
  /// cache is only a shortcut). Past kBudgetBytes on disk the oldest rasters go.
  void store(std::string_view svg, int width, int height, const SDL_Surface& raster) const;

  static constexpr uintmax_t kBudgetBytes = 256u << 20;

 private:
  std::filesystem::path fileFor(uint64_t svgHash, int width, int height) const;
  void prune() const;

  std::filesystem::path folder_;
};

}  // namespace fb
