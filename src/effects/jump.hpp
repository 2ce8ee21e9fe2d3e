#pragma once
// Jump: when its scene starts, one jump tween of the object's world position to
// (jumpx, jumpy, jumpz), with `No_ofJumps` hops whose tops are `jumppower` world units
// above the straight path, lasting `time` seconds and starting `Delay` whole seconds
// later, with the default ease. It runs once; the object stays at the end.
// With reduced motion on it is put at the end when its scene starts, without the jump.
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class Jump : public Component {
 public:
  float jumpx = 0, jumpy = 0, jumpz = 0;  // world end position
  int jumppower = 1;                      // arc height, world units
  int No_ofJumps = 1;                     // hops on the way
  int Delay = 1;                          // whole seconds before the jump
  float time = 0.5f;                      // seconds of the jump

  void Start() override;

  static void Describe(TypeBuilder<Jump>& t);
};

}  // namespace fb
