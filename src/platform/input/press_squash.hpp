#pragma once
// PressSquash: draws pressed controls squashed without ever owning their scale. It keeps
// the PressFeedback components that are held or springing back, and works at two points
// of the frame:
// - in the tween phase, after every tween: moves each one's curve on and multiplies its
//   factor into the object's local scale, remembering the scale it found;
// - at the start of the next frame (the scene-change phase): puts that scale back,
//   unless something wrote the scale in between, and then that value stands.
// So from the start phase to the last tween of a frame the objects carry their own scale,
// and a feedback that has sprung back leaves exactly that scale in place.
// Steady state allocates nothing: the list keeps its capacity.
#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/core/handle.hpp"

namespace fb {

class PressFeedback;

class PressSquash : public FrameSystem {
 public:
  PressSquash();
  static PressSquash& get();

  /// Tween phase, after the tweens: advances and applies every tracked squash.
  void run(float deltaSeconds) override;
  /// A scene change drops the pressed object, so no release will come: survivors spring back.
  void onSceneChanged() override;
  /// The scene-change phase's part: takes this frame's squashes out again.
  FrameSystem& unsquashing() { return unsquashing_; }

  /// Starts applying a feedback's factor (no-op when it is tracked already).
  void track(PressFeedback& feedback);
  /// Stops applying it; the caller has put its scale back.
  void forget(const PressFeedback& feedback);
  /// How many feedbacks are held or springing back.
  size_t tracked() const { return moving_.size(); }

 private:
  struct Unsquashing : FrameSystem {
    explicit Unsquashing(PressSquash& squash) : owner(squash) {}
    void run(float) override { owner.unsquashAll(); }
    PressSquash& owner;
  };
  void unsquashAll();

  std::vector<Ref<PressFeedback>> moving_;
  Unsquashing unsquashing_{*this};
};

}  // namespace fb
