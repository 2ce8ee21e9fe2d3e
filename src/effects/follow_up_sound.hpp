#pragma once
// FollowUpSound: plays the audio source of its own object `delay` seconds after each time
// the source `after` is asked to play. A moment the game gives one sound to can so have
// a second one later on in the scene file: the throw's swish at the press, the thud of
// the landing when the flight is over. A Play of `after` is seen in the update phase of
// its frame (or of the next one, when this object updates first); every Play is followed,
// each after its own delay, also when they overlap.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class AudioSource;

class FollowUpSound : public Component {
 public:
  Ref<AudioSource> after;  // the sound followed
  float delay = 0;         // seconds from a Play of `after` to this object's sound

  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<FollowUpSound>& t);

 private:
  Routine follow();
  unsigned seen_ = 0;  // plays of `after` already followed
};

}  // namespace fb
