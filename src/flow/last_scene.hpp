#pragma once
// LastScene: a back key that opens the scene one before the current one in the scene
// order, directly (no hand-off, no loading screen), in the first frame the key is held.
// In the first scene of the order it opens nothing.
#include "platform/core/component.hpp"

namespace fb {

class LastScene : public Component {
 public:
  void Update() override;
};

}  // namespace fb
