#pragma once
// GetName: when its object is pressed, records the object's name in
// GameManager::clickName (the minigame reads it to choose its theme) and logs the name
// followed by "-". The object must be hit-testable (a collider, or a button with a sprite).
#include "platform/core/component.hpp"

namespace fb {

class GetName : public Component {
 public:
  void OnPointerDown() override;
};

}  // namespace fb
