#pragma once
// Decoding of the game's pictures, sounds and font, shared by what draws and plays them
// (the texture and text caches) and by --check-content, so both give the same reason for a
// file that fails. Works without a window or a sound device.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/math.hpp"

namespace fb {

struct LoadResult;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// An image file read and checked for drawing: its SVG text (rasterized per size) or its
/// decoded PNG.
struct ImageSource {
  std::string file;  // as messages name it: "art/flow/menu_bg.svg"
  std::string svg;
  SurfacePtr png;     // ARGB8888; null for an SVG
  Vec2 pixels{0, 0};  // the picture's own size
};

class AssetCheck {
 public:
  static constexpr const char* kFontFile = "fonts/DejaVuSans-Bold.ttf";

  /// Reads the image file (within AssetLimits), checks its header and decodes a PNG; nullopt
  /// with problem naming the file and the reason ("art/flow/menu_bg.svg: empty file").
  static std::optional<ImageSource> loadImage(const Image& image, std::string& problem);
  /// The SVG text rasterized at width x height pixels, or null with problem set. The text
  /// must have passed sniffSvg.
  static SurfacePtr decodeSvg(std::string_view text, int width, int height, std::string& problem);
  /// PNG bytes decoded at their own size into ARGB8888, or null with problem set. The
  /// bytes must have passed sniffPng, which bounds the size decoding allocates.
  static SurfacePtr decodePng(std::string_view bytes, std::string& problem);
  /// Reads, checks and decodes the image (an SVG at its own size, scaled down to fit the
  /// check's raster); empty when it can be drawn.
  static std::string imageProblem(const Image& image);
  /// Reads and decodes the WAV clip; empty when it can be played.
  static std::string clipProblem(const Clip& clip);
  /// A font of the game (a file under assets/, the Latin one by default) at pixelSize,
  /// checked by drawing a glyph, or null with problem set.
  static TTF_Font* openFont(int pixelSize, std::string& problem, const char* file = kFontFile);

  /// One line per image, sound or font (of every language) the scenes can reach that cannot be decoded
  /// ("art/flow/menu_bg.svg: not an SVG picture (no <svg> tag)"), each file once.
  static std::vector<std::string> problems(const std::vector<LoadResult>& scenes);
};

}  // namespace fb
