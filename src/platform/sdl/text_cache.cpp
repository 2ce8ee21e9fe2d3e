#include "platform/sdl/text_cache.hpp"

#include <algorithm>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/sdl/sdl_libraries.hpp"

namespace fb {
namespace {

constexpr int kMaxPixelSize = 512;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, size_t maxTextures) : renderer_(renderer), max_(maxTextures) {
  SdlLibraries::ensureText();
}

TextCache::~TextCache() {
  clear();
}

void TextCache::clear() {
  for (auto& [text, list] : entries_) {
    for (auto& e : list) SDL_DestroyTexture(e.raster.texture);
  }
  entries_.clear();
  count_ = 0;
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
}

void TextCache::beginFrame() {
  ++frame_;
  if (count_ > max_) evict();
}

void TextCache::evict() {
  while (count_ > max_) {
    std::vector<Entry>* oldestList = nullptr;
    size_t oldestIndex = 0;
    uint64_t oldest = frame_ - 1;
    for (auto& [text, list] : entries_) {
      for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].lastUsed < oldest) {
          oldest = list[i].lastUsed;
          oldestList = &list;
          oldestIndex = i;
        }
      }
    }
    if (!oldestList) return;
    SDL_DestroyTexture((*oldestList)[oldestIndex].raster.texture);
    oldestList->erase(oldestList->begin() + static_cast<std::ptrdiff_t>(oldestIndex));
    --count_;
  }
}

TTF_Font* TextCache::font(int pixelSize) {
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  const auto path = Assets::get().file("fonts/DejaVuSans-Bold.ttf");
  TTF_Font* f = path ? TTF_OpenFont(path->string().c_str(), pixelSize) : nullptr;
  if (!f) {
    if (!fontMissingLogged_) Log::line("text cannot be drawn: no font fonts/DejaVuSans-Bold.ttf");
    fontMissingLogged_ = true;
    return nullptr;
  }
  fonts_.emplace(pixelSize, f);
  return f;
}

TextCache::Entry* TextCache::make(const std::string& text, int pixelSize) {
  TTF_Font* f = font(pixelSize);
  if (!f) return nullptr;
  // Wrapped rendering with width 0 breaks lines only at '\n'.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  Entry e{pixelSize, {t, s->w, s->h, pixelSize}, frame_};
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  auto& list = entries_[text];
  list.push_back(e);
  ++count_;
  return &list.back();
}

TextCache::Raster TextCache::get(const std::string& text, int pixelSize, bool rasterize, int basePixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  basePixelSize = std::clamp(basePixelSize, 1, kMaxPixelSize);
  Entry* hit = nullptr;
  Entry* nearest = nullptr;
  if (auto it = entries_.find(text); it != entries_.end()) {
    for (Entry& e : it->second) {
      if (e.pixelSize == pixelSize) hit = &e;
      if (e.pixelSize >= pixelSize && (!nearest || e.pixelSize < nearest->pixelSize)) nearest = &e;
    }
  }
  if (!hit && rasterize) hit = make(text, pixelSize);
  if (!hit) hit = nearest;
  if (!hit) hit = make(text, basePixelSize);
  if (!hit) return {};
  hit->lastUsed = frame_;
  return hit->raster;
}

}  // namespace fb
