#pragma once
// The phases of a frame and the interface of a subsystem that works in one of them. The
// systems (tweens, physics, particles, pointer dispatch) implement this; the engine, which
// runs the phases in order (see engine.hpp), is above them and owns them.
#include <cstdint>

namespace fb {

enum class Phase : uint8_t { SceneChange, Start, Input, Physics, Update, Routines, Tweens, Destroy, Present };
inline constexpr int kPhaseCount = 9;

/// A subsystem that does its work in one phase of the frame (physics, tweens, drawing).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void run(float deltaSeconds) = 0;
  /// Called when the scene is replaced, after the old scene's objects are gone.
  virtual void onSceneChanged() {}
};

}  // namespace fb
