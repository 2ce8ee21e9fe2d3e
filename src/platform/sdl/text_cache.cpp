#include "platform/sdl/text_cache.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/sdl/asset_check.hpp"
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
  shelf_.clear();
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
}

void TextCache::beginFrame() {
  shelf_.nextFrame();
  while (shelf_.count() > max_ && shelf_.dropOldest()) {
  }
}

TTF_Font* TextCache::font(int pixelSize) {
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  if (fontBroken_) return nullptr;
  std::string problem;
  TTF_Font* f = AssetCheck::openFont(pixelSize, problem);
  if (!f) {
    // Once: every label asks again every frame.
    Log::error("text cannot be drawn: " + problem);
    fontBroken_ = true;
    return nullptr;
  }
  fonts_.emplace(pixelSize, f);
  return f;
}

TextCache::Shelf::Entry* TextCache::make(const std::string& text, int pixelSize) {
  TTF_Font* f = font(pixelSize);
  if (!f) return nullptr;
  // Wrapped rendering with width 0 breaks lines only at '\n'.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!s) return nullptr;
  SDL_Texture* t = uploadTexture(renderer_, s);
  const int w = s->w, h = s->h;
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  return &shelf_.add(text, pixelSize, t, w, h);
}

TextCache::Raster TextCache::get(const std::string& text, int pixelSize, bool rasterize, int basePixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  basePixelSize = std::clamp(basePixelSize, 1, kMaxPixelSize);
  Shelf::Entry* hit = nullptr;
  Shelf::Entry* nearest = nullptr;
  if (auto* list = shelf_.shelf(text)) {
    for (Shelf::Entry& e : *list) {
      if (e.size == pixelSize) hit = &e;
      if (e.size >= pixelSize && (!nearest || e.size < nearest->size)) nearest = &e;
    }
  }
  if (!hit && rasterize) hit = make(text, pixelSize);
  if (!hit) hit = nearest;
  if (!hit) hit = make(text, basePixelSize);
  if (!hit) return {};
  const Shelf::Entry& e = shelf_.use(*hit);
  return {e.texture, e.width, e.height, e.size};
}

}  // namespace fb
