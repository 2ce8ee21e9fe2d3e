#pragma once
// Text textures of one SDL renderer, rendered white (labels tint them) once per font, text
// and pixel size, least recently used dropped past a count. The font is the one of the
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
    int width = 0, height = 0;
    int pixelSize = 0;  // font size the raster was made at
  };

  explicit TextCache(SDL_Renderer* renderer, size_t maxTextures = 256);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The text in fontFile (under assets/) at a font size of pixelSize pixels; with
  /// rasterize false, an existing raster of the text at another size may be returned
  /// instead (draw it scaled).
  Raster get(const std::string& text, const char* fontFile, int pixelSize, bool rasterize, int basePixelSize);
  /// The width of the text's longest line over the font's pixel size (so a text of letter
  /// height h is widthPerSize * h wide); 0 when the font cannot be opened.
  float widthPerSize(const std::string& text, const char* fontFile);
  void beginFrame();
  void clear();
  size_t textureCount() const { return shelf_.count(); }

 private:
  using Shelf = RasterShelf<std::string, int>;  // keyed by font and text; sizes are font pixel sizes
  TTF_Font* font(const char* file, int pixelSize);
  Shelf::Entry* make(const std::string& key, const std::string& text, const char* fontFile, int pixelSize);

  SDL_Renderer* renderer_;
  size_t max_;
  std::set<std::string> brokenFonts_;  // failed to open at some size: not tried again
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, float> widths_;  // widthPerSize by font and text
  Shelf shelf_;
};

}  // namespace fb
