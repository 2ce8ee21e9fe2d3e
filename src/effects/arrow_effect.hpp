#pragma once
// ArrowEffect: when its scene starts, narrows the x scale to 0.98 and back without end,
// linear, at 0.1 scale units per second (0.2 s each way from scale 1); y and z stay.
#include "platform/core/component.hpp"

namespace fb {

class ArrowEffect : public Component {
 public:
  void Start() override;
};

}  // namespace fb
