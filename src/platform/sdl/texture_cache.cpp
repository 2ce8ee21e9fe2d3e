#include "platform/sdl/texture_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/render/image_info.hpp"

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
  shelf_.clear();
  for (auto& [id, s] : pngs_) SDL_FreeSurface(s);
  pngs_.clear();
  svgText_.clear();
  if (softDot_) SDL_DestroyTexture(softDot_);
  softDot_ = nullptr;
}

void TextureCache::beginFrame() {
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
TextureCache::PixelSize TextureCache::fillingSvgSize(const Image& image, PixelSize size) {
  const Vec2 natural = imagePixelSize(image);
  if (natural.x <= 0 || natural.y <= 0) return size;
  const float scale = std::max(static_cast<float>(size.width) / natural.x, static_cast<float>(size.height) / natural.y);
  constexpr float kRoundingSlack = 1e-3f;  // pixels: a product that lands on a whole number stays there
  return {std::max(size.width, static_cast<int>(std::ceil(natural.x * scale - kRoundingSlack))),
          std::max(size.height, static_cast<int>(std::ceil(natural.y * scale - kRoundingSlack)))};
}

SDL_Surface* TextureCache::rasterize(const Image& image, PixelSize size) {
  const auto [width, height] = size;
  const auto path = Assets::get().image(image.path());
  if (!path) return nullptr;
  if (path->extension() == ".svg") {
    auto it = svgText_.find(image.id());
    if (it == svgText_.end()) {
      std::ifstream in(*path, std::ios::binary);
      it = svgText_.emplace(image.id(), std::string(std::istreambuf_iterator<char>(in), {})).first;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    if (!rw) return nullptr;
    const PixelSize filled = fillingSvgSize(image, size);
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, filled.width, filled.height);
    SDL_RWclose(rw);
    return s;
  }
  auto it = pngs_.find(image.id());
  if (it == pngs_.end()) {
    SDL_Surface* loaded = IMG_Load(path->string().c_str());
    SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!converted) return nullptr;
    it = pngs_.emplace(image.id(), converted).first;
  }
  SDL_Surface* src = it->second;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  if (width == src->w && height == src->h) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(src, nullptr, out, nullptr);
  } else {
    SDL_SoftStretchLinear(src, nullptr, out, nullptr);
  }
  return out;
}

TextureCache::Shelf::Entry* TextureCache::make(const Image& image, PixelSize size) {
  SDL_Surface* surface = rasterize(image, size);
  if (!surface) {
    Log::error("image \"" + image.path() + "\" could not be drawn: " + SDL_GetError());
    return nullptr;
  }
  SDL_Texture* texture = uploadTexture(renderer_, surface);
  // An SVG raster may be a pixel larger than asked for (see fillingSvgSize); its part of
  // the size asked for is the part the picture covers to the edge, and the part drawn.
  const int w = std::min(surface->w, size.width), h = std::min(surface->h, size.height);
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  ++rasterizations_;
  ++madeThisFrame_;
  return &shelf_.add(image.id(), size, texture, w, h);
}

TextureCache::Raster TextureCache::get(const Image& image, int width, int height, bool rasterize, int baseWidth,
                                       int baseHeight) {
  const PixelSize wanted{std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide)};
  const PixelSize base{std::clamp(baseWidth, 1, kMaxSide), std::clamp(baseHeight, 1, kMaxSide)};
  Shelf::Entry* hit = shelf_.find(image.id(), wanted);
  if (!hit && rasterize && madeThisFrame_ < kRastersPerFrame) hit = make(image, wanted);
  if (!hit) {
    // The smallest raster at least as large as wanted, else the base raster, else a new base raster.
    if (auto* list = shelf_.shelf(image.id())) {
      for (Shelf::Entry& e : *list) {
        if (e.width >= wanted.width && (!hit || e.width < hit->width)) hit = &e;
      }
    }
    if (!hit) hit = shelf_.find(image.id(), base);
    if (!hit) hit = make(image, base);
  }
  if (!hit) return {};
  const Shelf::Entry& e = shelf_.use(*hit);
  return {e.texture, e.width, e.height};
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
