#pragma once
// A mask: a convex outline, in its object's units (it moves, turns and scales with the
// object), that clips the drawing of the sprites that name it (SpriteRenderer::maskedBy)
// to its inside, as a glass holds its drink. It draws nothing itself, and it clips
// whether its object is switched on or not: it is a shape, not a picture. The renderer
// cuts each masked sprite's quad to the outline on the CPU, so a mask costs no raster and
// draws the same in every renderer (window, headless, browser, photos).
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class SpriteMask : public Component {
 public:
  /// Corners in order round the edge, either way round; convex, 3 to 16 of them.
  std::vector<Vec2> outline;

  static void Describe(TypeBuilder<SpriteMask>& t);
};

}  // namespace fb
