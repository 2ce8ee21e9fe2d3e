#include "platform/sdl/texture_cache.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/assets.hpp"
#include "platform/core/image_info.hpp"
#include "platform/core/log.hpp"
#include "platform/core/runtime_images.hpp"

namespace fb {
namespace {

constexpr int kMaxSide = 4096;        // pixels; larger sizes are drawn scaled
constexpr int kRastersPerFrame = 24;  // settled sizes rasterized per frame at most

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, size_t budgetBytes) : renderer_(renderer), budget_(budgetBytes) {}

TextureCache::~TextureCache() {
  clear();
}

void TextureCache::clear() {
  bands_ = Bands{};
  shelf_.clear();
  sources_.clear();
  runtimeMade_.clear();
  if (softDot_) SDL_DestroyTexture(softDot_);
  softDot_ = nullptr;
}

void TextureCache::beginFrame() {
  if (RuntimeImages::get().changes() != runtimeChanges_) dropReplacedRuntimeImages();
  shelf_.nextFrame();
  madeThisFrame_ = 0;
  while (shelf_.bytes() > budget_ && shelf_.dropOldest()) {
  }
}

// SDL_image scales an SVG by the smaller of the two ratios of the size asked for to the
// picture's own, so a raster whose rounded size is a hair off the picture's shape (540 x 960
// for 563 x 1000) would leave its last row or column part empty: a faint line along the
// edge of a picture that fills the view. Asking for the larger ratio both ways fills the
// raster up to the size asked for; the fraction of a pixel of picture beyond it is not drawn.
TextureCache::PixelSize TextureCache::fillingSvgSize(Vec2 natural, PixelSize size) {
  const float scale = RasterCrop::rasterScale(natural, size.width, size.height);
  if (scale <= 0) return size;
  constexpr float kRoundingSlack = 1e-3f;  // pixels: a product that lands on a whole number stays there
  return {std::max(size.width, static_cast<int>(std::ceil(natural.x * scale - kRoundingSlack))),
          std::max(size.height, static_cast<int>(std::ceil(natural.y * scale - kRoundingSlack)))};
}

void TextureCache::dropReplacedRuntimeImages() {
  const RuntimeImages& kept = RuntimeImages::get();
  runtimeChanges_ = kept.changes();
  std::erase_if(runtimeMade_, [&](const auto& made) {
    const RuntimeImages::Picture* now = kept.find(made.first);
    if (now && now->version == made.second) return false;
    shelf_.drop(made.first);
    sources_.erase(made.first);
    return true;
  });
  // A sprite may have asked for a name before its picture was put.
  for (const RuntimeImages::Picture& p : kept.pictures()) broken_.erase(p.id);
}

const ImageSource* TextureCache::source(const Image& image) {
  if (auto it = sources_.find(image.id()); it != sources_.end()) return &it->second;
  if (broken_.count(image.id())) return nullptr;
  if (const RuntimeImages::Picture* p = RuntimeImages::get().find(image.id())) {
    SurfacePtr copy(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(p->argb.data()), p->width, p->height, 32,
                                                       p->width * 4, SDL_PIXELFORMAT_ARGB8888));
    // The copy owns its pixels: the picture may be replaced while its rasters are kept.
    SurfacePtr png(copy ? SDL_DuplicateSurface(copy.get()) : nullptr);
    if (!png) {
      broken_.insert(image.id());
      Log::error(image.path() + ": " + SDL_GetError());
      return nullptr;
    }
    runtimeMade_[image.id()] = p->version;
    ImageSource made{image.path(), {}, std::move(png), {static_cast<float>(p->width), static_cast<float>(p->height)}};
    return &sources_.emplace(image.id(), std::move(made)).first->second;
  }
  std::string problem;
  std::optional<ImageSource> loaded = AssetCheck::loadImage(image, problem);
  if (!loaded) {
    // Once per file: the sprite is asked for every frame and stays undrawn.
    broken_.insert(image.id());
    Log::error(problem);
    return nullptr;
  }
  return &sources_.emplace(image.id(), std::move(*loaded)).first->second;
}

SurfacePtr TextureCache::rasterizeSvg(std::string_view svg, PixelSize size, std::string& problem) const {
  if (disk_) {
    if (SurfacePtr kept = disk_->load(svg, size.width, size.height)) return kept;
  }
  SurfacePtr made = AssetCheck::decodeSvg(svg, size.width, size.height, problem);
  if (made && disk_) disk_->store(svg, size.width, size.height, *made);
  return made;
}

SurfacePtr TextureCache::rasterize(const ImageSource& source, RasterKey& key, std::string& problem) const {
  const int width = key.width, height = key.height;
  if (!source.png) {
    if (!key.isWhole()) {
      // The cut text differs for every part, so the disk cache files each part apart.
      const float scale = RasterCrop::rasterScale(source.pixels, width, height);
      if (auto cut = RasterCrop::svg(source.svg, source.pixels, scale, key.part))
        return rasterizeSvg(*cut, {key.part.width, key.part.height}, problem);
      key = RasterKey::whole(width, height);  // a viewBox that cannot be cut
    }
    const PixelSize filling = fillingSvgSize(source.pixels, {width, height});
    if (filling.width - width <= 1 && filling.height - height <= 1) return rasterizeSvg(source.svg, filling, problem);
    // A size of another shape than the picture's (a drink squashed to its level) is the
    // whole picture squashed, not the part of it a raster of the picture's shape would hold.
    SurfacePtr uniform = rasterizeSvg(source.svg, withinMaxSide(filling), problem);
    return uniform ? resample(*uniform, width, height, problem) : nullptr;
  }
  key = RasterKey::whole(width, height);  // a PNG is resampled whole
  return resample(*source.png, width, height, problem);
}

TextureCache::PixelSize TextureCache::withinMaxSide(PixelSize size) {
  const int longest = std::max(size.width, size.height);
  if (longest <= kMaxSide) return size;
  const double k = static_cast<double>(kMaxSide) / longest;
  return {std::max(1, static_cast<int>(size.width * k)), std::max(1, static_cast<int>(size.height * k))};
}

SurfacePtr TextureCache::resample(SDL_Surface& src, int width, int height, std::string& problem) {
  // Stretching needs both surfaces in one format: the SVG rasterizer's, or a PNG's ARGB8888.
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, src.format->format));
  if (!out) {
    problem = SDL_GetError();
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(&src, SDL_BLENDMODE_NONE);
  if (width == src.w && height == src.h) {
    SDL_BlitSurface(&src, nullptr, out.get(), nullptr);
  } else {
    SDL_SoftStretchLinear(&src, nullptr, out.get(), nullptr);
  }
  return out;
}

TextureCache::Shelf::Entry* TextureCache::add(uint32_t id, const RasterKey& key, SDL_Surface& surface) {
  SDL_Texture* texture = uploadTexture(renderer_, &surface);
  if (!texture) return nullptr;
  // An SVG raster may be a pixel larger than asked for (see fillingSvgSize); its part of
  // the size asked for is the part the picture covers to the edge, and the part drawn.
  const int w = std::min(surface.w, key.part.width), h = std::min(surface.h, key.part.height);
  ++rasterizations_;
  ++madeThisFrame_;
  return &shelf_.add(id, key, texture, w, h);
}

TextureCache::Shelf::Entry* TextureCache::make(const Image& image, RasterKey key) {
  const ImageSource* src = source(image);
  if (!src) return nullptr;
  // Drawn before its bands are all in (the scene came in early): the rest of them cost
  // less than the whole picture.
  if (bands_.staging && bands_.id == image.id() && bands_.key == key) {
    while (bands_.done < bands_.area.height && nextBand(*src)) {
    }
    if (Shelf::Entry* finished = finishBands()) return finished;
  }
  std::string problem;
  SurfacePtr surface = rasterize(*src, key, problem);
  if (!surface) {
    broken_.insert(image.id());
    Log::error(src->file + ": " + problem);
    return nullptr;
  }
  return add(image.id(), key, *surface);
}

TextureCache::Step TextureCache::startBands(const Image& image, const ImageSource& source, const RasterKey& key) {
  bands_ = Bands{};
  if (source.png) return Step::Nothing;
  PixelRect area = key.part;
  if (key.isWhole()) {
    // The raster make would make: a pixel larger where the picture's shape rounds off.
    const PixelSize filling = fillingSvgSize(source.pixels, {key.width, key.height});
    if (filling.width - key.width > 1 || filling.height - key.height > 1) return Step::Nothing;  // squashed
    area = {0, 0, filling.width, filling.height};
  }
  if (static_cast<int64_t>(area.width) * area.height <= bandPixels_) return Step::Nothing;
  const float scale = RasterCrop::rasterScale(source.pixels, key.width, key.height);
  std::optional<std::string> cut = RasterCrop::svg(source.svg, source.pixels, scale, area);
  if (!cut) return Step::Nothing;
  // Filed on disk as make files it: the cut text of a part, the picture's own of a whole raster.
  std::string text = key.isWhole() ? std::string(source.svg) : std::move(*cut);
  if (disk_) {
    if (SurfacePtr kept = disk_->load(text, area.width, area.height))
      return add(image.id(), key, *kept) ? Step::Made : Step::Nothing;
  }
  // The SVG rasterizer's own format, so uploading converts nothing.
  SurfacePtr staging(SDL_CreateRGBSurfaceWithFormat(0, area.width, area.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!staging) return Step::Nothing;
  bands_ = Bands{image.id(), key, area, scale, std::move(text), std::move(staging), 0};
  return Step::Band;
}

bool TextureCache::nextBand(const ImageSource& source) {
  const int rows = std::min(std::max(1, bandPixels_ / bands_.area.width), bands_.area.height - bands_.done);
  const PixelRect band{bands_.area.x, bands_.area.y + bands_.done, bands_.area.width, rows};
  std::string problem;
  std::optional<std::string> cut = RasterCrop::svg(source.svg, source.pixels, bands_.scale, band);
  SurfacePtr made = cut ? AssetCheck::decodeSvg(*cut, band.width, band.height, problem) : nullptr;
  if (!made) {
    bands_ = Bands{};
    return false;
  }
  // A band may come a row taller than asked for; the next band covers that row again.
  SDL_SetSurfaceBlendMode(made.get(), SDL_BLENDMODE_NONE);
  SDL_Rect at{0, bands_.done, made->w, made->h};
  SDL_BlitSurface(made.get(), nullptr, bands_.staging.get(), &at);
  bands_.done += rows;
  return true;
}

TextureCache::Shelf::Entry* TextureCache::finishBands() {
  if (!bands_.staging || bands_.done < bands_.area.height) return nullptr;
  if (disk_) disk_->store(bands_.text, bands_.area.width, bands_.area.height, *bands_.staging);
  Shelf::Entry* made = add(bands_.id, bands_.key, *bands_.staging);
  bands_ = Bands{};
  return made;
}

TextureCache::Shelf::Entry* TextureCache::holding(uint32_t id, const RasterKey& key) {
  auto* list = shelf_.shelf(id);
  if (!list) return nullptr;
  for (Shelf::Entry& e : *list) {
    if (e.size.width == key.width && e.size.height == key.height && e.size.part.contains(key.part)) return &e;
  }
  return nullptr;
}

std::optional<TextureCache::RasterKey> TextureCache::wantedKey(int width, int height, std::optional<PixelRect> part) {
  const int w = std::clamp(width, 1, kMaxSide), h = std::clamp(height, 1, kMaxSide);
  RasterKey wanted = RasterKey::whole(w, h);
  // A part is in the pixels of the size asked for; a size past the largest raster is drawn whole.
  if (part && w == width && h == height) {
    if (part->empty() || !wanted.part.contains(*part)) return std::nullopt;
    wanted.part = *part;
  }
  return wanted;
}

TextureCache::Raster TextureCache::get(const Image& image, int width, int height, bool rasterize, int baseWidth,
                                       int baseHeight, std::optional<PixelRect> part) {
  const std::optional<RasterKey> asked = wantedKey(width, height, part);
  if (!asked) return {};
  const RasterKey wanted = *asked;
  const int w = wanted.width, h = wanted.height;
  const RasterKey base = RasterKey::whole(std::clamp(baseWidth, 1, kMaxSide), std::clamp(baseHeight, 1, kMaxSide));
  if (broken_.count(image.id())) return {};
  Shelf::Entry* hit = shelf_.find(image.id(), wanted);
  if (!hit) hit = holding(image.id(), wanted);
  if (!hit && rasterize && madeThisFrame_ < kRastersPerFrame) hit = make(image, wanted);
  if (!hit) {
    // The smallest whole raster that covers wanted both ways, else the base raster, else a
    // new base raster. Width alone is not enough: a sprite growing in height only (a drink
    // filling its glass) would be drawn all the way from the sliver made at its first frame.
    if (auto* list = shelf_.shelf(image.id())) {
      for (Shelf::Entry& e : *list) {
        if (e.size.isWhole() && e.width >= w && e.height >= h &&
            (!hit || e.width * e.height < hit->width * hit->height))
          hit = &e;
      }
    }
    if (!hit) hit = shelf_.find(image.id(), base);
    if (!hit) hit = make(image, base);
  }
  if (!hit) return {};
  const Shelf::Entry& e = shelf_.use(*hit);
  // Only rasters of the size asked for are parts; any whole raster stands for the whole picture.
  const PixelRect shown = e.size.isWhole() ? PixelRect{0, 0, width, height} : e.size.part;
  return {e.texture, e.width, e.height, shown};
}

TextureCache::Step TextureCache::prepare(const Image& image, int width, int height, std::optional<PixelRect> part) {
  const std::optional<RasterKey> asked = wantedKey(width, height, part);
  if (!asked) return Step::Nothing;
  const RasterKey wanted = *asked;
  const bool underWay = bands_.staging && bands_.id == image.id() && bands_.key == wanted;
  if (broken_.count(image.id()) || shelf_.find(image.id(), wanted) || holding(image.id(), wanted)) {
    if (underWay) bands_ = Bands{};
    return Step::Nothing;
  }
  const int madeBefore = madeThisFrame_;
  const Step step = prepareStep(image, wanted, underWay);
  madeThisFrame_ = madeBefore;  // the frame's own sprites keep their count
  return step;
}

TextureCache::Step TextureCache::prepareStep(const Image& image, const RasterKey& wanted, bool underWay) {
  const ImageSource* src = source(image);
  if (!src) return Step::Nothing;
  if (!underWay) {
    const Step start = startBands(image, *src, wanted);
    if (start == Step::Made) return start;
    if (start == Step::Nothing) return make(image, wanted) ? Step::Made : Step::Nothing;
  }
  if (!nextBand(*src)) return make(image, wanted) ? Step::Made : Step::Nothing;  // made whole, or reported
  if (bands_.done < bands_.area.height) return Step::Band;
  return finishBands() ? Step::Made : Step::Nothing;
}

SDL_Texture* TextureCache::softDot() {
  if (softDot_) return softDot_;
  constexpr int kSize = 64;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / (kSize * 0.5f) - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / (kSize * 0.5f) - 1.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Solid core, smooth falloff over the outer 40%.
      const float t = std::clamp((1.0f - d) / 0.4f, 0.0f, 1.0f);
      const auto a = static_cast<uint32_t>(std::lround(255.0f * t * t * (3.0f - 2.0f * t)));
      px[y * (s->pitch / 4) + x] = a << 24 | 0x00FFFFFFu;
    }
  }
  softDot_ = uploadTexture(renderer_, s);
  SDL_FreeSurface(s);
  return softDot_;
}

}  // namespace fb
