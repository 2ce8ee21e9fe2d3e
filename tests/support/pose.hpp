#pragma once
// Sets an object's whole local pose in one call, for tests that build transforms by hand.
#include "platform/core/object.hpp"

namespace fb::test {

inline Object& posed(Object& o, Vec3 position, float degrees, Vec3 scale) {
  o.setLocalPosition(position);
  o.setLocalRotation(degrees);
  o.setLocalScale(scale);
  return o;
}

}  // namespace fb::test
