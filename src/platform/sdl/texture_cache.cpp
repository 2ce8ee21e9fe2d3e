#include "platform/sdl/texture_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"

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
  for (auto& [id, list] : entries_) {
    for (auto& e : list) SDL_DestroyTexture(e.raster.texture);
  }
  entries_.clear();
  for (auto& [id, s] : pngs_) SDL_FreeSurface(s);
  pngs_.clear();
  svgText_.clear();
  if (softDot_) SDL_DestroyTexture(softDot_);
  softDot_ = nullptr;
  bytes_ = 0;
}

size_t TextureCache::textureCount() const {
  size_t n = 0;
  for (const auto& [id, list] : entries_) n += list.size();
  return n;
}

void TextureCache::beginFrame() {
  ++frame_;
  madeThisFrame_ = 0;
  if (bytes_ > budget_) evict();
}

void TextureCache::evict() {
  // Oldest first until under budget; what the previous frame drew stays.
  while (bytes_ > budget_) {
    std::vector<Entry>* oldestList = nullptr;
    size_t oldestIndex = 0;
    uint64_t oldest = frame_ - 1;
    for (auto& [id, list] : entries_) {
      for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].lastUsed < oldest) {
          oldest = list[i].lastUsed;
          oldestList = &list;
          oldestIndex = i;
        }
      }
    }
    if (!oldestList) return;
    Entry& e = (*oldestList)[oldestIndex];
    bytes_ -= static_cast<size_t>(e.raster.width) * static_cast<size_t>(e.raster.height) * 4;
    SDL_DestroyTexture(e.raster.texture);
    oldestList->erase(oldestList->begin() + static_cast<std::ptrdiff_t>(oldestIndex));
  }
}

TextureCache::Entry* TextureCache::find(uint32_t image, int width, int height) {
  auto it = entries_.find(image);
  if (it == entries_.end()) return nullptr;
  for (Entry& e : it->second) {
    if (e.width == width && e.height == height) return &e;
  }
  return nullptr;
}

SDL_Surface* TextureCache::rasterize(const Image& image, int width, int height) {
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
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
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

TextureCache::Entry* TextureCache::make(const Image& image, int width, int height) {
  SDL_Surface* surface = rasterize(image, width, height);
  if (!surface) {
    Log::line("image \"" + image.path() + "\" could not be drawn: " + SDL_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  Entry e;
  e.width = width;
  e.height = height;
  e.raster = {texture, surface->w, surface->h};
  e.lastUsed = frame_;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  bytes_ += static_cast<size_t>(e.raster.width) * static_cast<size_t>(e.raster.height) * 4;
  ++rasterizations_;
  ++madeThisFrame_;
  auto& list = entries_[image.id()];
  list.push_back(e);
  return &list.back();
}

TextureCache::Raster TextureCache::get(const Image& image, int width, int height, bool rasterize, int baseWidth,
                                       int baseHeight) {
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  baseWidth = std::clamp(baseWidth, 1, kMaxSide);
  baseHeight = std::clamp(baseHeight, 1, kMaxSide);
  Entry* hit = find(image.id(), width, height);
  if (!hit && rasterize && madeThisFrame_ < kRastersPerFrame) hit = make(image, width, height);
  if (!hit) {
    // The smallest raster at least as large as wanted, else the base raster, else the largest.
    auto it = entries_.find(image.id());
    if (it != entries_.end()) {
      for (Entry& e : it->second) {
        if (e.raster.width >= width && (!hit || e.raster.width < hit->raster.width)) hit = &e;
      }
    }
    if (!hit) hit = find(image.id(), baseWidth, baseHeight);
    if (!hit) hit = make(image, baseWidth, baseHeight);
  }
  if (!hit) return {};
  hit->lastUsed = frame_;
  return hit->raster;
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
  softDot_ = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (softDot_) {
    SDL_SetTextureBlendMode(softDot_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(softDot_, SDL_ScaleModeLinear);
  }
  return softDot_;
}

}  // namespace fb
