#pragma once
// BlinkEffect: makes its object's sprite invisible and visible in turn, each phase lasting
// a fresh game draw Random::Range(0, 1) seconds, without end while the object lives. Both
// phases set the colour to white (alpha 0, then 1), replacing the sprite's own tint.
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class BlinkEffect : public Component {
 public:
  float time = 0;  // seconds of the current phase; drawn anew for every phase

  void Start() override;

  static void Describe(TypeBuilder<BlinkEffect>& t);

 private:
  Routine blinkEffect();
};

}  // namespace fb
