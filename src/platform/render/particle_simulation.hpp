#pragma once
// Advances every live particle system once per frame. Added to the present phase before
// drawing (desktop and headless alike); adding it twice is harmless, it runs once a frame.
#include <cstdint>

#include "platform/engine.hpp"

namespace fb {

class ParticleSimulation : public FrameSystem {
 public:
  static ParticleSimulation& get();
  void run(float deltaSeconds) override;

 private:
  uint64_t lastFrame_ = UINT64_MAX;
};

}  // namespace fb
