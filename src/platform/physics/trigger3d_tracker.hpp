#pragma once
// Overlap tests for the 3D box triggers: a BoxTrigger3D against every other BoxTrigger3D
// and against the object of every 2D collider (a 2D shape is a flat box at its object's
// z). A pair that overlaps now and did not in the previous step begins: both objects get
// OnTriggerEnter(other), the trigger's object first, pairs in hierarchy order. Switched-off
// triggers and colliders and inactive objects take no part.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace fb {

class Object;
class Scene;

class Trigger3DTracker {
 public:
  void step(std::span<const Scene* const> scenes);

 private:
  struct Volume {
    Ref<Object> object;
    uint64_t key = 0;  // handle of the trigger or collider component
    Vec3 min, max;     // world units
    bool isTrigger = false;
  };
  std::vector<Volume> volumes_;
  std::vector<std::pair<uint64_t, uint64_t>> overlapping_;  // sorted; trigger key first
  std::vector<std::pair<uint64_t, uint64_t>> now_;
};

}  // namespace fb
