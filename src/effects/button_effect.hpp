#pragma once
// ButtonEffect: when its scene starts, turns the object by 5 degrees at once, then rocks it
// to the absolute angle -5 and back at 15 degrees per second, linear, without end (for an
// object at 0: between 5 and -5; at 30: between 35 and -5).
#include "platform/core/component.hpp"

namespace fb {

class ButtonEffect : public Component {
 public:
  void Start() override;
};

}  // namespace fb
