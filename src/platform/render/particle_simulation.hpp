#pragma once
// Advances every live particle system once per frame, in the present phase before drawing
// (the engine adds it for desktop and headless runs alike).
#include "platform/core/frame_system.hpp"

namespace fb {

class ParticleSimulation : public FrameSystem {
 public:
  static ParticleSimulation& get();
  void run(float deltaSeconds) override;
};

}  // namespace fb
