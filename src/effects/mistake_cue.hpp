#pragma once
// MistakeCue: shows that a press on its object was a mistake, when the game answers that
// press with the sound `answer` (a wrong piece in the fruit bowl scene plays its "wrong"
// sound). The cue lasts `seconds`: the cross `mark` pops up over the object and goes
// again, and the object's sprite flashes `flash` and goes back to its own colour.
//
// A press is read in the input phase and the answer, played by the press's own handler
// in that phase, is looked for in the update phase of the same frame: a press that the
// game does not answer with `answer` (a right piece) shows nothing, whichever of the
// object's components handles the press first.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class AudioSource;
class Object;

class MistakeCue : public Component {
 public:
  Ref<AudioSource> answer;  // the sound that tells a mistake
  Ref<Object> mark;         // a cross, scale 0 while not shown; one may serve many objects
  float markSize = 1;       // its scale while shown
  Color flash{1, 0.2f, 0.2f, 1};
  float seconds = 0.6f;  // of the whole cue

  void Start() override;
  void OnPointerDown() override;
  void Update() override;

  static void Describe(TypeBuilder<MistakeCue>& t);

 private:
  void show();
  void fadeFlash();

  bool pressed_ = false;  // in this frame's input phase
  unsigned seen_ = 0;     // plays of `answer` before this frame
  Color own_;             // the sprite's colour between flashes
  float flashLeft_ = 0;   // seconds
};

}  // namespace fb
