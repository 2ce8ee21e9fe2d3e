#pragma once
// LoopMove: shows a gesture, such as a hand dragging a thing to where it goes. When it
// starts (with its scene, or in the start phase after it was added at run time) its
// object moves from the local position it has then to the local position `to` in `time`
// seconds (in-out sine), jumps back and moves again, without end.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class LoopMove : public Component {
 public:
  Vec3 to{0, 0, 0};  // local end position, world units
  float time = 1;    // seconds of one pass

  void Start() override;

  static void Describe(TypeBuilder<LoopMove>& t);
};

}  // namespace fb
