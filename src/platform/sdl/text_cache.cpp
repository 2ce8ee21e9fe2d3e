#include "platform/sdl/text_cache.hpp"

#include <algorithm>
#include <cmath>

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

int TextCache::outlinePixels(float share, int pixelSize) {
  if (share <= 0) return 0;
  return std::max(1, static_cast<int>(std::lround(share * static_cast<float>(pixelSize))));
}

SDL_Surface* TextCache::render(TTF_Font* font, const std::string& text, int outline) {
  // The outline is a setting of the font: back to none at once, or the next measure or
  // fill would be drawn stroked.
  if (outline != 0) TTF_SetFontOutline(font, outline);
  // Wrapped rendering with width 0 breaks lines only at '\n'.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (outline != 0) TTF_SetFontOutline(font, 0);
  return s;
}

SDL_Surface* TextCache::layered(SDL_Surface* outline, SDL_Surface* fill, int outlinePixels) {
  const int w = outline->w, h = outline->h;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 2 * w + kLayerGap, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  SDL_SetSurfaceBlendMode(outline, SDL_BLENDMODE_NONE);
  SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_NONE);
  SDL_Rect at{0, 0, w, h};
  SDL_BlitSurface(outline, nullptr, out, &at);
  // The stroke is outline pixels from the letters' edge both ways: the fill sits that far in.
  at = {w + kLayerGap + outlinePixels, outlinePixels, fill->w, fill->h};
  SDL_BlitSurface(fill, nullptr, out, &at);
  // The stroke's inner half lies under the fill; where the fill is solid it is cleared, so a
  // label fading out does not show its outline through its letters.
  auto* px = static_cast<uint32_t*>(out->pixels);
  const int pitch = out->pitch / 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if ((px[y * pitch + w + kLayerGap + x] >> 24) == 0xFF) px[y * pitch + x] &= 0x00FFFFFFu;
    }
  }
  return out;
}

TextCache::Shelf::Entry* TextCache::make(const std::string& key, const std::string& text, const char* fontFile,
                                         Size size) {
  TTF_Font* f = font(fontFile, size.pixels);
  if (!f) return nullptr;
  SDL_Surface* s = render(f, text, 0);
  if (!s) return nullptr;
  const int outline = outlinePixels(static_cast<float>(size.outlineMilli) / 1000.0f, size.pixels);
  if (outline > 0) {
    SDL_Surface* stroke = render(f, text, outline);
    SDL_Surface* both = stroke ? layered(stroke, s, outline) : nullptr;
    if (stroke) SDL_FreeSurface(stroke);
    SDL_FreeSurface(s);
    if (!both) return nullptr;
    s = both;
  }
  SDL_Texture* t = uploadTexture(renderer_, s);
  const int w = s->w, h = s->h;
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  return &shelf_.add(key, size, t, w, h);
}

TextCache::Raster TextCache::get(const std::string& text, const char* fontFile, int pixelSize, bool rasterize,
                                 int basePixelSize, float outlineShare) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  basePixelSize = std::clamp(basePixelSize, 1, kMaxPixelSize);
  const int milli = outlineShare > 0 ? std::max(1, static_cast<int>(std::lround(outlineShare * 1000.0f))) : 0;
  const std::string key = keyOf(fontFile, text);
  Shelf::Entry* hit = nullptr;
  Shelf::Entry* nearest = nullptr;
  if (auto* list = shelf_.shelf(key)) {
    for (Shelf::Entry& e : *list) {
      if (e.size.outlineMilli != milli) continue;
      if (e.size.pixels == pixelSize) hit = &e;
      if (e.size.pixels >= pixelSize && (!nearest || e.size.pixels < nearest->size.pixels)) nearest = &e;
    }
  }
  if (!hit && rasterize) hit = make(key, text, fontFile, {pixelSize, milli});
  if (!hit) hit = nearest;
  if (!hit) hit = make(key, text, fontFile, {basePixelSize, milli});
  if (!hit) return {};
  const Shelf::Entry& e = shelf_.use(*hit);
  const bool outlined = milli > 0;
  return {e.texture, outlined ? (e.width - kLayerGap) / 2 : e.width, e.height, e.size.pixels, outlined};
}

}  // namespace fb
