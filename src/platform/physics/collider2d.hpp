#pragma once
// A 2D collider: a box or circle on its object, used for pointer hit tests and contacts.
// Its size follows the object's world scale. trigger decides whether a contact with it
// is delivered as OnTriggerEnter2D (either side a trigger) or OnCollisionEnter2D.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class Collider2D : public Component {
 public:
  enum class Shape { Box, Circle };

  Shape shape = Shape::Box;
  Vec2 size{1, 1};      // box: width and height in local units
  float radius = 0.5f;  // circle: local units
  Vec2 offset{0, 0};    // centre relative to the object, local units
  bool trigger = false;

  /// Whether a world point lies inside the collider's current world shape.
  bool contains(Vec3 world) const;
  /// World centre of the shape.
  Vec3 worldCenter() const;

  static void Describe(TypeBuilder<Collider2D>& t);
};

/// The one 3D trigger the game uses: an axis-aligned box around its object. size and
/// offset are in the object's local units (world units at scale 1); the box follows the
/// object's scale but not its rotation.
class BoxTrigger3D : public Component {
 public:
  Vec3 size{1, 1, 1};
  Vec3 offset{0, 0, 0};
  static void Describe(TypeBuilder<BoxTrigger3D>& t);
};

}  // namespace fb
