#pragma once
// BgSoundScript: on the background music object. When the scene starts it keeps its
// object (with its children) across every later scene load (see keepOnce: a copy that
// finds an earlier music survivor removes itself, so reopening the scene never plays a
// second copy). It never starts or stops a sound: the object's audio source plays by its
// own settings and, surviving, plays on.
#include "platform/core/component.hpp"

namespace fb {

class BgSoundScript : public Component {
 public:
  void Start() override;
};

}  // namespace fb
