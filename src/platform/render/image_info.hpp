#pragma once
// Image sizes in world units (100 SVG or PNG pixels per unit), read once from the file
// and cached. Works without a display, so bounds are the same in headless runs.
#include "platform/core/asset.hpp"
#include "platform/core/math.hpp"

namespace fb {

/// Size of the image in world units; (0, 0) for an empty or unreadable image.
Vec2 imageWorldSize(const Image& image);
/// Size of the image file in its own pixels (SVG px or PNG pixels); (0, 0) when unreadable.
Vec2 imagePixelSize(const Image& image);

}  // namespace fb
