/*
 * Keeps the window size and the letterboxed view built from it in one shared state, which the
 * pixel conversions read, while the three visibility tests compare against fixed world limits and
 * so do not depend on the window.
 */
#include "platform/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/view.hpp"

namespace fb {
namespace {

struct CameraState {
  int windowWidth = 540;
  int windowHeight = 960;
  View view = View::letterbox(540, 960);
};

CameraState& state() {
  static CameraState s;
  return s;
}

}  // namespace

void Camera::setWindowSize(int width, int height) {
  CameraState& s = state();
  // A width or height below 1 is stored as 1, so windowWidth() and windowHeight() return at least
  // 1.
  s.windowWidth = std::max(width, 1);
  s.windowHeight = std::max(height, 1);
  s.view = View::letterbox(width, height);
}

const Viewport& Camera::viewport() {
  return state().view.viewport;
}
int Camera::windowWidth() {
  return state().windowWidth;
}
int Camera::windowHeight() {
  return state().windowHeight;
}
float Camera::pixelsPerUnit() {
  return state().view.pixelsPerUnit;
}

Vec3 Camera::screenToWorld(Vec3 screen) {
  return state().view.toWorld({screen.x, screen.y});
}

Vec2 Camera::worldToScreen(Vec3 world) {
  return state().view.toPixels(world);
}

bool Camera::viewContains(Vec3 world) {
  return std::fabs(world.x) <= kHalfWidth && std::fabs(world.y) <= kHalfHeight;
}

bool Camera::overlapsView(const Bounds& b) {
  return b.min.x < kHalfWidth && b.max.x > -kHalfWidth && b.min.y < kHalfHeight && b.max.y > -kHalfHeight;
}

// Slack moves each limit outwards: 0.5 allows x up to 3.3125 and y up to 5.5; a negative slack
// tightens them.
bool Camera::holdsInView(const Bounds& b, float slack) {
  return b.min.x >= -kHalfWidth - slack && b.max.x <= kHalfWidth + slack && b.min.y >= -kHalfHeight - slack &&
         b.max.y <= kHalfHeight + slack;
}

}  // namespace fb
