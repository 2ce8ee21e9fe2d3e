#pragma once
// SoundWhileEmitting: the audio source of its own object plays while the particle system
// `particles` emits, and stops when it stops: a stream that is heard as long as it is
// seen. It follows the system in the update phase, so a system started or stopped in a
// routine is heard from the next frame. With the sound switched off nothing plays; switched
// back on mid-stream, the sound comes in.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class ParticleSystem;

class SoundWhileEmitting : public Component {
 public:
  Ref<ParticleSystem> particles;

  void Update() override;

  static void Describe(TypeBuilder<SoundWhileEmitting>& t);
};

}  // namespace fb
