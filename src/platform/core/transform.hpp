#pragma once
// Local pose of an object relative to its parent. World values are derived through the
// parent chain by Object. Rotation is one angle about z, in degrees: the game never turns
// about x or y.
#include <cstddef>

#include "platform/core/math.hpp"

namespace fb {

struct Transform {
  Vec3 position{0, 0, 0};  // world units, relative to the parent
  float rotation = 0;      // degrees about z, relative to the parent
  Vec3 scale{1, 1, 1};
};
// Object::localFloats hands the transform out as seven floats in a row.
static_assert(sizeof(Transform) == 7 * sizeof(float) && offsetof(Transform, rotation) == 3 * sizeof(float) &&
              offsetof(Transform, scale) == 4 * sizeof(float));

/// A full world pose: where a point of the object's local space ends up in the world.
struct Pose {
  Vec3 position{0, 0, 0};
  float rotation = 0;
  Vec3 scale{1, 1, 1};

  /// Maps a point from this pose's local space into the space the pose lives in.
  Vec3 apply(Vec3 local) const;
  /// Inverse of apply.
  Vec3 unapply(Vec3 outer) const;
  /// The pose of a child whose local transform is t.
  Pose compose(const Transform& t) const;
};

}  // namespace fb
