#pragma once
// GetName: when its object is pressed, records a name in GameManager::clickName (the
// minigame reads it to choose its theme) and logs it followed by "-". The name is the
// object's own, or that of `nameOf` when one is given (a card that stands for one of its
// theme tiles). The object must be hit-testable (a collider, or a button with a sprite).
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class GetName : public Component {
 public:
  Ref<Object> nameOf;  // the object whose name a press records; none: this object

  void OnPointerDown() override;

  static void Describe(TypeBuilder<GetName>& t);
};

}  // namespace fb
