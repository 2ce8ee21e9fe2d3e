#pragma once
// Rotation: when its scene starts, turns the object by 5 degrees at once, then steadily
// towards decreasing angle at 20 degrees per second to the absolute angle -15000 (more
// than twelve minutes for an object at 0), and stops there.
#include "effects/calm_loop.hpp"
#include "platform/core/component.hpp"

namespace fb {

class Rotation : public Component {
 public:
  void Start() override;

 private:
  CalmLoop calm_;  // reduced motion keeps it still
};

}  // namespace fb
