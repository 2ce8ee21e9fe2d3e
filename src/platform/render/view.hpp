#pragma once
// A drawing target's view of the world: where the camera's 9:16 area lies in the target's
// pixels and how many pixels make a world unit. The window, a high-DPI back buffer and the
// 540x960 screenshot surface each have their own.
#include "platform/core/math.hpp"
#include "platform/render/camera.hpp"

namespace fb {

struct View {
  Viewport viewport;  // pixels of the target
  float pixelsPerUnit = 96.0f;

  /// The largest centred 9:16 area of a width x height target (pixels).
  static View letterbox(int width, int height);

  /// World point (world units) to target pixels, y down.
  Vec2 toPixels(Vec3 world) const { return {centerX() + world.x * pixelsPerUnit, centerY() - world.y * pixelsPerUnit}; }
  /// Target pixels to world point, z 0.
  Vec3 toWorld(Vec2 pixels) const {
    return {(pixels.x - centerX()) / pixelsPerUnit, (centerY() - pixels.y) / pixelsPerUnit, 0.0f};
  }
  float centerX() const { return static_cast<float>(viewport.x) + static_cast<float>(viewport.width) * 0.5f; }
  float centerY() const { return static_cast<float>(viewport.y) + static_cast<float>(viewport.height) * 0.5f; }
};

}  // namespace fb
