#pragma once
// 2D contacts. Every frame, bodies follow their objects' world transforms (nothing is
// simulated) and begin-contacts are dispatched to both objects as OnTriggerEnter2D (either
// collider a trigger) or OnCollisionEnter2D, in a stable order, also to switched-off
// components. (Placeholder: the Box2D backend is being built.)
#include "platform/engine.hpp"

namespace fb {

class Physics2D : public FrameSystem {
 public:
  static Physics2D& get();
  void run(float deltaSeconds) override;
};

}  // namespace fb
