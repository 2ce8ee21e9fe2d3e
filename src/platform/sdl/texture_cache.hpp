#pragma once
// Sprite textures of one SDL renderer. SVG images are rasterized at the pixel size they
// are shown at (PNG images are resampled to it), once per size, and kept until the cache
// passes its memory budget; then the least recently used go. A size that changes every
// frame (a scale tween) is drawn from a raster that covers it both ways, or from the
// picture's raster at scale 1, so a tween costs no rasterization per frame. A file that
// cannot be decoded (AssetCheck) is reported once and not drawn; the scene goes on without
// it. A backdrop may ask for a part of its picture only (RasterCrop): an SVG is then
// rasterized for that part alone, on the whole raster's pixel grid, and kept under the
// part. A picture made at run time (RuntimeImages) is drawn as a PNG is; when it is
// replaced or removed, the next frame drops its rasters first. A large SVG raster made
// ahead of its scene (prepare) is made in horizontal bands, one a call, each a cut of the
// picture (RasterCrop) on the whole raster's pixel grid, into one staging surface that is
// uploaded as the one raster once its last band is in: a frame pays for a band, not for
// the whole picture.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/asset.hpp"
#include "platform/sdl/asset_check.hpp"
#include "platform/sdl/raster_crop.hpp"
#include "platform/sdl/raster_disk_cache.hpp"
#include "platform/sdl/raster_shelf.hpp"

namespace fb {

class TextureCache {
 public:
  struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the part of the texture to draw, from its top-left corner
    PixelRect part;             // what it shows of the picture at the size asked for, in those pixels
  };

  explicit TextureCache(SDL_Renderer* renderer, size_t budgetBytes = 48u << 20);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// A texture to draw image at width x height pixels. With rasterize, an exact raster is
  /// made when there is none (the size is settled); otherwise the smallest existing one at
  /// least as wide and as high is used, or the image's raster at baseWidth x baseHeight (its size at scale 1). With
  /// part (pixels of the width x height raster), a raster of that part is enough; the one handed out may hold more of
  /// the picture (Raster::part says what), never less of that part.
  Raster get(const Image& image, int width, int height, bool rasterize, int baseWidth, int baseHeight,
             std::optional<PixelRect> part = std::nullopt);
  /// What a call of prepare did.
  enum class Step {
    Nothing,  // the raster was there already, or cannot be made
    Band,     // one band of a large raster; the next call with the same arguments goes on
    Made,     // the raster is on the shelf
  };
  /// Makes the raster get would make for a settled size (the same arguments) when there is
  /// none yet, outside the per-frame count: a scene prepared ahead of its entry. An SVG
  /// raster of more than bandPixels pixels is made a band of about that many pixels a call.
  /// Asking for another raster drops the bands of the one under way.
  Step prepare(const Image& image, int width, int height, std::optional<PixelRect> part = std::nullopt);
  /// The pixels of a raster prepare makes in one call (benchmarks and tests set fewer).
  void setBandPixels(int pixels) { bandPixels_ = std::max(1, pixels); }
  /// Whether a raster is being made in bands (its staging surface held).
  bool banding() const { return bands_.staging != nullptr; }
  /// A 64x64 white dot with soft edges, for particles without an image.
  SDL_Texture* softDot();
  /// SVG rasters are also looked for in, and kept in, cache (not owned; null: none).
  void keepRastersIn(const RasterDiskCache* cache) { disk_ = cache; }
  /// Starts a frame: resets the per-frame rasterization budget and evicts over budget.
  void beginFrame();
  void clear();

  size_t textureCount() const { return shelf_.count(); }
  size_t bytes() const { return shelf_.bytes(); }
  /// Rasterizations so far (benchmarks, tests).
  uint64_t rasterizations() const { return rasterizations_; }

 private:
  struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
  };
  /// A raster on the shelf: the picture at width x height, or the part of it that part names.
  struct RasterKey {
    int width = 0, height = 0;
    PixelRect part;
    static RasterKey whole(int width, int height) { return {width, height, {0, 0, width, height}}; }
    bool isWhole() const { return part == PixelRect{0, 0, width, height}; }
    bool operator==(const RasterKey&) const = default;
  };
  using Shelf = RasterShelf<uint32_t, RasterKey>;  // keyed by image id
  /// A raster under way in bands: rows [0, done) of staging are in.
  struct Bands {
    uint32_t id = 0;
    RasterKey key;
    PixelRect area;      // of the raster at key's size: what staging holds
    float scale = 0;     // picture pixels to raster pixels
    std::string text;    // the SVG the raster is of, as the disk cache files it
    SurfacePtr staging;  // the raster's size; null: none under way
    int done = 0;
  };
  /// The raster a size (and part of it) asks for, clamped to the largest side; none when
  /// the part lies outside the size.
  static std::optional<RasterKey> wantedKey(int width, int height, std::optional<PixelRect> part);
  const ImageSource* source(const Image& image);
  /// Drops the sources and rasters of run-time pictures replaced or removed since the last look.
  void dropReplacedRuntimeImages();
  /// The raster of key; key becomes the whole picture when its part cannot be cut out.
  SurfacePtr rasterize(const ImageSource& source, RasterKey& key, std::string& problem) const;
  SurfacePtr rasterizeSvg(std::string_view svg, PixelSize size, std::string& problem) const;
  Shelf::Entry* make(const Image& image, RasterKey key);
  Step prepareStep(const Image& image, const RasterKey& wanted, bool underWay);
  /// Drops any bands under way and starts those of key when its raster is a large SVG that
  /// can be cut: Band (none made yet), Made (found on disk), Nothing (to be made whole).
  Step startBands(const Image& image, const ImageSource& source, const RasterKey& key);
  /// Rasterizes the next band; false when it cannot be made (the bands are dropped).
  bool nextBand(const ImageSource& source);
  /// Uploads the finished staging surface as the raster of its key.
  Shelf::Entry* finishBands();
  Shelf::Entry* add(uint32_t id, const RasterKey& key, SDL_Surface& surface);
  /// A raster of key's size holding key's part (the whole picture holds every part).
  Shelf::Entry* holding(uint32_t id, const RasterKey& key);
  static PixelSize fillingSvgSize(Vec2 natural, PixelSize size);
  /// size, shrunk to the largest side a raster may have, keeping its shape.
  static PixelSize withinMaxSide(PixelSize size);
  /// src at width x height pixels (a copy when it is that size already).
  static SurfacePtr resample(SDL_Surface& src, int width, int height, std::string& problem);

  SDL_Renderer* renderer_;
  const RasterDiskCache* disk_ = nullptr;
  size_t budget_;
  int madeThisFrame_ = 0;
  int bandPixels_ = 256 * 256;
  Bands bands_;
  uint64_t rasterizations_ = 0;
  SDL_Texture* softDot_ = nullptr;
  Shelf shelf_;
  std::unordered_map<uint32_t, ImageSource> sources_;   // what rasters are made from
  std::unordered_set<uint32_t> broken_;                 // images that failed to load, reported once
  std::unordered_map<uint32_t, uint64_t> runtimeMade_;  // run-time pictures in sources_: the version each is of
  uint64_t runtimeChanges_ = 0;                         // RuntimeImages::changes() at the last look
};

}  // namespace fb
