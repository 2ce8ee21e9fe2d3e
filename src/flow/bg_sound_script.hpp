#pragma once
// BgSoundScript: on the background music object. When the scene starts it marks its
// object (with its children) to survive every later scene load. It never starts or stops
// a sound: the object's audio source plays by its own settings and, surviving, plays on.
// It does not look for an earlier surviving copy, so it belongs in a scene opened once
// per run.
#include "platform/core/component.hpp"

namespace fb {

class BgSoundScript : public Component {
 public:
  void Start() override;
};

}  // namespace fb
