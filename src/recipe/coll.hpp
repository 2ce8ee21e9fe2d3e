#pragma once
// coll: sits on the object with the 3D trigger that the jug carries into the glass scene.
// A collider whose object is tagged "glass" entering the trigger starts the scene's pour;
// every such entry starts another one. Any other collider is ignored.
#include "platform/core/component.hpp"

namespace fb {

class coll : public Component {
 public:
  /// Physics phase, the step in which the two boxes begin to overlap.
  void OnTriggerEnter(Object& other) override;
};

}  // namespace fb
