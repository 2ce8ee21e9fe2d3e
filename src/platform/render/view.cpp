#include "platform/render/view.hpp"

#include <algorithm>
#include <cmath>

namespace fb {

View View::letterbox(int width, int height) {
  // Bars go left and right on wide targets, top and bottom on tall ones.
  width = std::max(width, 1);
  height = std::max(height, 1);
  View view;
  Viewport& v = view.viewport;
  const double wantWidth = height * static_cast<double>(Camera::kAspect);
  if (wantWidth <= width) {
    v.height = height;
    v.width = std::max(1, static_cast<int>(std::lround(wantWidth)));
  } else {
    v.width = width;
    v.height = std::max(1, static_cast<int>(std::lround(width / static_cast<double>(Camera::kAspect))));
  }
  v.x = (width - v.width) / 2;
  v.y = (height - v.height) / 2;
  view.pixelsPerUnit = static_cast<float>(v.height) / (2.0f * Camera::kHalfHeight);
  return view;
}

}  // namespace fb
