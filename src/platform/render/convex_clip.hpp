#pragma once
// Clips a convex polygon that carries texture coordinates (a sprite's drawn quad) to a
// convex window (a mask's outline), both in one plane: Sutherland and Hodgman's pass, one
// window edge at a time. Texture coordinates are interpolated along the cut edges, which is
// exact for the affine quads sprites are. Fixed storage: no allocation per call.
#include <array>
#include <cstddef>
#include <span>

#include "platform/core/math.hpp"

namespace fb {

struct ClipVertex {
  Vec2 position;
  Vec2 uv;
};

/// A polygon of at most kMaxVertices corners, in order round its edge.
class ClipPolygon {
 public:
  static constexpr size_t kMaxVertices = 40;
  void clear() { size_ = 0; }
  void push(const ClipVertex& v) {
    if (size_ < kMaxVertices) points_[size_++] = v;
  }
  std::span<const ClipVertex> vertices() const { return {points_.data(), size_}; }
  size_t size() const { return size_; }

 private:
  std::array<ClipVertex, kMaxVertices> points_{};
  size_t size_ = 0;
};

namespace ConvexClip {

/// Largest window a mask may have; the clip of a quad by it stays within ClipPolygon.
inline constexpr size_t kMaxWindowVertices = 16;

/// Twice the signed area of the polygon: positive when its corners run counterclockwise
/// in a y-up plane.
float signedArea2(std::span<const Vec2> polygon);
/// True when the corners, in order, bound a convex polygon of some area (either winding).
bool isConvex(std::span<const Vec2> polygon);
/// The part of subject inside window, into out (empty when they do not overlap). window is
/// convex, of either winding, with at most kMaxWindowVertices corners.
void clip(std::span<const ClipVertex> subject, std::span<const Vec2> window, ClipPolygon& out);

}  // namespace ConvexClip
}  // namespace fb
