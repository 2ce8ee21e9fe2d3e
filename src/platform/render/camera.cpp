#include "platform/render/camera.hpp"

#include <algorithm>
#include <cmath>

namespace fb {
namespace {

struct CameraState {
  int windowWidth = 540;
  int windowHeight = 960;
  Viewport viewport;
};

CameraState& state() {
  static CameraState s;
  return s;
}

}  // namespace

void Camera::setWindowSize(int width, int height) {
  auto& s = state();
  s.windowWidth = std::max(1, width);
  s.windowHeight = std::max(1, height);
  // The largest 9:16 area that fits, centred; the rest is letterbox.
  int w = s.windowWidth;
  int h = static_cast<int>(std::lround(w / kAspect));
  if (h > s.windowHeight) {
    h = s.windowHeight;
    w = static_cast<int>(std::lround(h * kAspect));
  }
  s.viewport = {(s.windowWidth - w) / 2, (s.windowHeight - h) / 2, std::max(1, w), std::max(1, h)};
}

const Viewport& Camera::viewport() { return state().viewport; }
int Camera::windowWidth() { return state().windowWidth; }
int Camera::windowHeight() { return state().windowHeight; }

float Camera::pixelsPerUnit() { return static_cast<float>(state().viewport.height) / (2.0f * kHalfHeight); }

Vec3 Camera::screenToWorld(Vec3 screen) {
  const Viewport& v = viewport();
  const float ppu = pixelsPerUnit();
  const float cx = static_cast<float>(v.x) + static_cast<float>(v.width) * 0.5f;
  const float cy = static_cast<float>(v.y) + static_cast<float>(v.height) * 0.5f;
  return {(screen.x - cx) / ppu, (cy - screen.y) / ppu, 0.0f};
}

Vec2 Camera::worldToScreen(Vec3 world) {
  const Viewport& v = viewport();
  const float ppu = pixelsPerUnit();
  const float cx = static_cast<float>(v.x) + static_cast<float>(v.width) * 0.5f;
  const float cy = static_cast<float>(v.y) + static_cast<float>(v.height) * 0.5f;
  return {cx + world.x * ppu, cy - world.y * ppu};
}

}  // namespace fb
