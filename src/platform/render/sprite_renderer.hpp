#pragma once
// A sprite: an image drawn at its object with the object's world rotation and scale, 100
// SVG pixels per world unit. Its pivot is the point of the picture that sits on the
// object's position, and the one the scale and rotation keep in place: the middle unless
// the scene says otherwise (a drink held at the bottom of its glass fills from there). Switching the component off
// hides the drawing (the object stays active). Drawing order: sorting order, then hierarchy order.
#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/math.hpp"
#include "platform/render/sprite_mask.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class SpriteRenderer : public Component {
 public:
  Image sprite;
  Color color;  // tint; alpha is color.a
  bool flipX = false;
  int order = 0;  // sorting order
  /// Fractions of the picture's width and height from its bottom-left corner: (0.5, 0)
  /// is the bottom middle. A flipped picture is mirrored about its pivot.
  Vec2 pivot{0.5f, 0.5f};
  /// The mask whose outline clips this drawing; none: drawn whole.
  Ref<SpriteMask> maskedBy;

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }
  /// World bounds of the drawn image (its rotated rectangle's bounding box).
  Bounds bounds() const;
  /// Size of the image in world units before the object's scale.
  Vec2 imageSize() const;
  /// Where the middle of the drawn picture lies, in world units, for the object's world pose.
  Vec3 drawnCentre(const Pose& pose) const;

  static void Describe(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace fb
