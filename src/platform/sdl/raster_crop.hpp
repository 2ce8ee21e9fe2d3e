#pragma once
// Drawing only the part of a picture a target shows. A backdrop is drawn with bleed for
// windows of every shape, so most of its raster lies past the edges of any one window (a
// portrait 540 x 960 window shows a quarter of it). Its raster is made for the visible part
// alone, on the same pixel grid as the whole raster at that size, and drawn at that part's
// place: the pixels on screen are the ones the whole raster would give.
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.hpp"

namespace fb {

/// A rectangle of raster pixels, x and y from the top-left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(const PixelRect& other) const {
    return other.x >= x && other.y >= y && other.x + other.width <= x + width && other.y + other.height <= y + height;
  }
  bool operator==(const PixelRect&) const = default;
};

class RasterCrop {
 public:
  /// The pixels of a width x height raster drawn stretched over dst (target pixels) that
  /// land on a targetWidth x targetHeight target, with one more pixel on every side that
  /// has one (linear filtering reads the neighbours of the edge pixels); empty when dst
  /// misses the target.
  static PixelRect visible(const SDL_FRect& dst, int width, int height, int targetWidth, int targetHeight);
  /// Where part of a width x height raster drawn over dst lies in the target.
  static SDL_FRect place(const PixelRect& part, const SDL_FRect& dst, int width, int height);
  /// The scale from a picture's own pixels (natural) to its raster at size: the larger of
  /// the two ratios, so the raster is covered up to its last row and column.
  static float rasterScale(Vec2 natural, int width, int height);
  /// SVG text that draws, at part.width x part.height pixels, exactly the part of svg's
  /// raster at scale that part names: the root element's width, height and viewBox are
  /// replaced. nullopt when the picture cannot be cut that way (no root element, a viewBox
  /// of another shape than the picture, which would be letterboxed).
  static std::optional<std::string> svg(std::string_view svg, Vec2 natural, float scale, const PixelRect& part);
};

}  // namespace fb
