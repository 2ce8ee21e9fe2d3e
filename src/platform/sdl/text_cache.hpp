#pragma once
// Text textures of one SDL renderer: DejaVu Sans Bold, rendered white (labels tint them)
// once per text and pixel size, least recently used dropped past a count.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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
  size_t textureCount() const { return count_; }

 private:
  struct Entry {
    int pixelSize = 0;
    Raster raster;
    uint64_t lastUsed = 0;
  };
  TTF_Font* font(int pixelSize);
  Entry* make(const std::string& text, int pixelSize);
  void evict();

  SDL_Renderer* renderer_;
  size_t max_;
  size_t count_ = 0;
  uint64_t frame_ = 1;
  bool fontMissingLogged_ = false;
  std::unordered_map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, std::vector<Entry>> entries_;
};

}  // namespace fb
