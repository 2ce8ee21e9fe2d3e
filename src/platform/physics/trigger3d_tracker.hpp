#pragma once
// Overlap tests for the 3D box triggers: a BoxTrigger3D against every other BoxTrigger3D
// and against the object of every 2D collider (a 2D shape is a flat box at its object's
// z). A pair that overlaps now and did not in the previous step begins: both objects get
// OnTriggerEnter(other), the trigger's object first, pairs in hierarchy order. Switched-off
// triggers and colliders and inactive objects take no part. Pairs are found by a sweep
// along x over the volumes sorted by their left edges, so the cost grows with the number
// of volumes and of pairs, not with their product.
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
  struct Edge {
    float minX;
    uint32_t volume;
  };
  struct Candidate {
    uint32_t trigger, other;  // volume indices, in the order the pair is reported
    friend bool operator<(const Candidate& a, const Candidate& b) {
      return a.trigger != b.trigger ? a.trigger < b.trigger : a.other < b.other;
    }
  };
  void sortEdges();
  void sweep();

  std::vector<Volume> volumes_;
  std::vector<Edge> edges_;  // volumes by left edge; kept from step to step, as objects move little
  std::vector<Candidate> candidates_;
  std::vector<uint32_t> openTriggers_, openOthers_;         // the sweep's open volumes
  std::vector<std::pair<uint64_t, uint64_t>> overlapping_;  // sorted; trigger key first
  std::vector<std::pair<uint64_t, uint64_t>> now_;
  std::vector<Candidate> begins_;
};

}  // namespace fb
