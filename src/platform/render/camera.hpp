#pragma once
// The main camera: orthographic, 5 world units from the centre to the top edge, portrait
// 9:16. A window of any other shape keeps that same 9:16 area (the layout box) in its
// middle, as large as fits; the rest of the window shows only the scene's backdrop, and
// presses there reach nothing. Screen coordinates are window pixels with y down; world y
// goes up.
#include "platform/core/math.hpp"

namespace fb {

struct Viewport {
  int x = 0, y = 0, width = 540, height = 960;  // the 9:16 area inside the window, pixels
};

class Camera {
 public:
  static constexpr float kHalfHeight = 5.0f;
  static constexpr float kAspect = 9.0f / 16.0f;
  static constexpr float kHalfWidth = kHalfHeight * kAspect;  // about 2.81

  /// Sets the window size in pixels; the viewport is the largest centred 9:16 area.
  static void setWindowSize(int width, int height);
  static const Viewport& viewport();
  static int windowWidth();
  static int windowHeight();
  /// Pixels per world unit inside the viewport.
  static float pixelsPerUnit();
  /// Screen point (pixels, z = depth in front of the camera) to world point; the depth
  /// does not change x and y for an orthographic camera, and the world z is 0.
  static Vec3 screenToWorld(Vec3 screen);
  static Vec2 worldToScreen(Vec3 world);
  /// Whether a world point lies in the 9:16 view, its edges included.
  static bool viewContains(Vec3 world);
  /// Whether world bounds overlap the 9:16 view (touching an edge is not overlapping).
  static bool overlapsView(const Bounds& b);
  /// Whether world bounds lie wholly inside the 9:16 view, give or take slack world units.
  static bool holdsInView(const Bounds& b, float slack);
};

}  // namespace fb
