/*
 * Keeps opened fonts, measured widths and text textures in separate tables, so a label asking
 * again every frame mostly costs a lookup. get picks a raster from the shelf or renders one
 * through make, and both make and widthPerSize take their font from font(). beginFrame belongs
 * between frames, as it advances the shelf's frame and trims textures past the limit.
 */
#include "platform/sdl/text_cache.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/sdl/asset_check.hpp"
#include "platform/sdl/sdl_libraries.hpp"
#include "platform/sdl/text_measure.hpp"

namespace fb {
namespace {

constexpr int kMaxPixelSize = 512;
// Widths are measured once per text at this size; hinting makes them differ from other
// sizes' by under a percent.
constexpr int kMeasureSize = 64;
// Measured widths kept before the table starts again (a counter's texts come and go).
constexpr size_t kMaxWidths = 4096;

// The separator keeps file and text apart; without it "a" + "bc" and "ab" + "c" would share one
// key.
std::string keyOf(const char* fontFile, const std::string& text) {
  return std::string(fontFile) + '\x1f' + text;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, size_t maxTextures) : renderer_(renderer), max_(maxTextures) {
  SdlLibraries::ensureText();
}

TextCache::~TextCache() {
  clear();
}

// brokenFonts_ is left alone, so a font that failed to open stays barred after a clear, while the
// others are reopened on demand.
void TextCache::clear() {
  shelf_.clear();
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
  widths_.clear();
}

void TextCache::beginFrame() {
  shelf_.nextFrame();
  // Ends as soon as the shelf has nothing it will drop, so the count can stay above max_.
  while (shelf_.count() > max_ && shelf_.dropOldest()) {
  }
}

TTF_Font* TextCache::font(const char* file, int pixelSize) {
  if (auto it = fonts_.find({file, pixelSize}); it != fonts_.end()) return it->second;
  // One failure bars the file at every size that is not already open.
  if (brokenFonts_.count(file)) return nullptr;
  std::string problem;
  TTF_Font* f = AssetCheck::openFont(pixelSize, problem, file);
  if (!f) {
    // Once: every label asks again every frame.
    Log::error("text cannot be drawn: " + problem);
    brokenFonts_.insert(file);
    return nullptr;
  }
  fonts_.emplace(std::pair<std::string, int>{file, pixelSize}, f);
  return f;
}

float TextCache::widthPerSize(const std::string& text, const char* fontFile) {
  const std::string key = keyOf(fontFile, text);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  TTF_Font* f = font(fontFile, kMeasureSize);
  if (!f) return 0;
  if (widths_.size() >= kMaxWidths) widths_.clear();
  // A widest line of 160 pixels at size 64 is kept as 2.5, so at size 32 the text is 80 wide.
  return widths_[key] = static_cast<float>(TextMeasure::widestLine(f, text)) / kMeasureSize;
}

TextCache::Shelf::Entry* TextCache::make(const std::string& key, const std::string& text, const char* fontFile,
                                         int pixelSize) {
  TTF_Font* f = font(fontFile, pixelSize);
  if (!f) return nullptr;
  // Wrapped rendering with width 0 breaks lines only at '\n'.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!s) return nullptr;
  SDL_Texture* t = uploadTexture(renderer_, s);
  const int w = s->w, h = s->h;
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  return &shelf_.add(key, pixelSize, t, w, h);
}

TextCache::Raster TextCache::get(const std::string& text, const char* fontFile, int pixelSize, bool rasterize,
                                 int basePixelSize) {
  // A size of 0 becomes 1 and 900 becomes 512; the raster returned carries its real size for
  // scaling.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  basePixelSize = std::clamp(basePixelSize, 1, kMaxPixelSize);
  const std::string key = keyOf(fontFile, text);
  Shelf::Entry* hit = nullptr;
  Shelf::Entry* nearest = nullptr;
  if (auto* list = shelf_.shelf(key)) {
    for (Shelf::Entry& e : *list) {
      if (e.size == pixelSize) hit = &e;
      // The smallest raster that is not smaller than wanted, so it is shrunk and not blown up: of
      // 20, 40 and 64, a wanted 30 takes 40.
      if (e.size >= pixelSize && (!nearest || e.size < nearest->size)) nearest = &e;
    }
  }
  if (!hit && rasterize) hit = make(key, text, fontFile, pixelSize);
  if (!hit) hit = nearest;
  if (!hit) hit = make(key, text, fontFile, basePixelSize);
  if (!hit) return {};
  const Shelf::Entry& e = shelf_.use(*hit);
  return {e.texture, e.width, e.height, e.size};
}

}  // namespace fb
