#pragma once
// A sprite: an image drawn centred on its object with the object's world rotation and
// scale, 100 SVG pixels per world unit. Switching the component off hides the drawing
// (the object stays active). Drawing order: sorting order, then hierarchy order.
#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class SpriteRenderer : public Component {
 public:
  Image sprite;
  Color color;  // tint; alpha is color.a
  bool flipX = false;
  int order = 0;  // sorting order

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }
  /// World bounds of the drawn image (its rotated rectangle's bounding box).
  Bounds bounds() const;
  /// Size of the image in world units before the object's scale.
  Vec2 imageSize() const;

  static void Describe(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace fb
