#pragma once
// 2D contacts. Each physics phase, bodies follow their objects' world transforms (nothing
// is simulated) and the shapes that begin to touch are dispatched to both objects as
// OnTriggerEnter2D (either collider a trigger) or OnCollisionEnter2D (neither), also to
// switched-off components. Order: contacts sorted by the hierarchy order of their two
// colliders (current scene, then survivors); within a contact the earlier collider's
// object hears first; on an object its components in order. Colliders that are switched
// off, on inactive objects, or scaled to nothing take no part. The 3D box triggers are
// tested in the same phase, after the 2D contacts.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/core/handle.hpp"

namespace fb {

class ContactWorld;
class Collider2D;
class Object;
class Scene;
class Trigger3DTracker;

class Physics2D : public FrameSystem {
 public:
  Physics2D();
  ~Physics2D() override;
  static Physics2D& get();

  void run(float deltaSeconds) override;
  void onSceneChanged() override {}
  /// Runs one physics step over the given scenes (tests; run uses the current scene and
  /// the survivors).
  void stepScenes(std::span<const Scene* const> scenes);
  /// Forgets every body and overlap (tests).
  void reset();
  /// Number of bodies after the last step.
  size_t bodyCount() const;

 private:
  struct Entry {
    Ref<Collider2D> collider;
    Ref<Object> object;
    uint32_t sequence = 0;  // hierarchy order this step
    bool trigger = false;
  };
  void collect(const Scene& scene, uint32_t& sequence);
  struct Contact {
    const Entry* first;
    const Entry* second;
  };
  void dispatch(const std::vector<std::pair<uint64_t, uint64_t>>& begun);

  std::unique_ptr<ContactWorld> world_;
  std::unique_ptr<Trigger3DTracker> triggers3d_;
  std::vector<Entry> entries_;
  std::vector<std::pair<uint64_t, size_t>> index_;  // key -> entry, sorted by key
  std::vector<Contact> contacts_;                    // reused, so a frame with contacts does not allocate
};

}  // namespace fb
