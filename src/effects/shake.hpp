#pragma once
// shake: when its scene starts, two tweens that begin together and run once: a shake of
// the local position and a shake of the scale, both `time` whole seconds long with the
// same strength, vibrato and randomness. Both return to where they started; a duration
// of 0 shows no movement.
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class shake : public Component {
 public:
  int time = 0;          // whole seconds of the shake
  float strengt = 0;     // strength: world units for the position, scale units for the scale
  int vibrato = 0;       // how much the shake vibrates (points per second)
  float randomness = 0;  // spread of the shake direction, degrees

  void Start() override;

  static void Describe(TypeBuilder<shake>& t);
};

}  // namespace fb
