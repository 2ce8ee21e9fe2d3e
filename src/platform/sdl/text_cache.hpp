#pragma once
// Text textures of one SDL renderer: DejaVu Sans Bold, rendered white (labels tint them)
// once per text and pixel size, least recently used dropped past a count.
#include <SDL.h>
#include <SDL_ttf.h>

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

  /// The text at a font size of pixelSize pixels; with rasterize false, an existing raster
  /// of the text at another size may be returned instead (draw it scaled).
  Raster get(const std::string& text, int pixelSize, bool rasterize, int basePixelSize);
  void beginFrame();
  void clear();
  size_t textureCount() const { return shelf_.count(); }

 private:
  using Shelf = RasterShelf<std::string, int>;  // sizes are font pixel sizes
  TTF_Font* font(int pixelSize);
  Shelf::Entry* make(const std::string& text, int pixelSize);

  SDL_Renderer* renderer_;
  size_t max_;
  bool fontBroken_ = false;  // the font failed to open at some size: it is not tried again
  std::unordered_map<int, TTF_Font*> fonts_;
  Shelf shelf_;
};

}  // namespace fb
