#pragma once
// Text textures of one SDL renderer, rendered white (labels tint them) once per font, text,
// pixel size and outline, least recently used dropped past a count. An outlined text's
// texture holds two layers side by side, the outline (SDL_ttf's stroke round the letters,
// outline pixels each way) and the fill, each tinted on its own, the outline drawn first. The font is the one of the
// language in use (DejaVu Sans Bold for the Latin and Cyrillic ones, Noto Sans CJK Bold
// subsets for Japanese and Chinese).
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/sdl/raster_shelf.hpp"

namespace fb {

class TextCache {
 public:
  struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of one layer, outline included
    int pixelSize = 0;          // font size the raster was made at
    bool outlined = false;
    /// The part of the texture that holds the outline layer, or the fill layer.
    SDL_Rect outlineLayer() const { return {0, 0, width, height}; }
    SDL_Rect fillLayer() const { return {outlined ? width + kLayerGap : 0, 0, width, height}; }
  };
  /// Empty columns between the two layers, so linear filtering at a layer's edge reads
  /// no pixel of the other.
  static constexpr int kLayerGap = 2;
  /// The outline of a font size, in pixels, for an outline of share letter sizes: at least
  /// one pixel when share is above 0.
  static int outlinePixels(float share, int pixelSize);

  explicit TextCache(SDL_Renderer* renderer, size_t maxTextures = 256);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The text in fontFile (under assets/) at a font size of pixelSize pixels; with
  /// rasterize false, an existing raster of the text at another size may be returned
  /// instead (draw it scaled). outlineShare is the outline's width in letter sizes (0:
  /// none); a raster of another size keeps that share.
  Raster get(const std::string& text, const char* fontFile, int pixelSize, bool rasterize, int basePixelSize,
             float outlineShare = 0);
  /// The width of the text's longest line over the font's pixel size (so a text of letter
  /// height h is widthPerSize * h wide); 0 when the font cannot be opened.
  float widthPerSize(const std::string& text, const char* fontFile);
  void beginFrame();
  void clear();
  size_t textureCount() const { return shelf_.count(); }

 private:
  struct Size {
    int pixels = 0;        // font pixel size
    int outlineMilli = 0;  // the outline's share of the letter size, in thousandths
    friend bool operator==(const Size&, const Size&) = default;
  };
  using Shelf = RasterShelf<std::string, Size>;  // keyed by font and text
  TTF_Font* font(const char* file, int pixelSize);
  Shelf::Entry* make(const std::string& key, const std::string& text, const char* fontFile, Size size);
  static SDL_Surface* render(TTF_Font* font, const std::string& text, int outline);
  static SDL_Surface* layered(SDL_Surface* outline, SDL_Surface* fill, int outlinePixels);

  SDL_Renderer* renderer_;
  size_t max_;
  std::set<std::string> brokenFonts_;  // failed to open at some size: not tried again
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, float> widths_;  // widthPerSize by font and text
  Shelf shelf_;
};

}  // namespace fb
