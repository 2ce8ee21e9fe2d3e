#pragma once
// PressFeedback: a control answers the finger. While the pointer holds its object down the
// object is drawn squashed to `scale` of its size; on release, over the object or
// anywhere else, it springs back (OutBack, a little past its size and home) in `spring`
// seconds. A Button that is not interactable does not squash.
//
// The squash never becomes part of the object's own scale: PressSquash multiplies it in
// after the tweens of a frame and takes it out again before the next frame begins, so
// every scene script, tween and hit test sees the scale the object would have had, and a
// scale tween running under a held button goes on from its own value. Only what is drawn
// (and a scenario's checks between frames) sees the squashed scale.
//
// Scene files give every `button` one (its "press" entry tunes or drops it); other
// pressable objects list it among their components.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class PressFeedback : public Component {
 public:
  /// Seconds the squash takes to reach `scale` once the pointer is down.
  static constexpr float kSquashSeconds = 0.06f;

  float scale = 0.92f;   // size factor while held
  float spring = 0.25f;  // seconds from release back to the object's own size

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnDisable() override;

  /// The size factor drawn now: 1 at rest, `scale` once held for kSquashSeconds.
  float factor() const;
  bool held() const { return phase_ == Phase::Held; }
  /// Whether the object is at its own size with nothing left to play.
  bool settled() const { return phase_ == Phase::Rest; }
  /// Starts the spring back from wherever the squash stands (a release, a cancel).
  void letGo();

  // PressSquash's side, once per frame after the tweens and before the next frame.
  /// Moves the curve on by deltaSeconds.
  void advance(float deltaSeconds);
  /// Draws the object at factor() times its scale, remembering that scale.
  void squash();
  /// Puts back the scale squash() found, unless something else wrote the scale since.
  void unsquash();

  static void Describe(TypeBuilder<PressFeedback>& t);

 private:
  enum class Phase { Rest, Held, Springing };
  void begin(Phase phase);

  Phase phase_ = Phase::Rest;
  float elapsed_ = 0;  // seconds in the current phase
  float from_ = 1;     // the factor the current phase started from
  bool squashed_ = false;
  Vec3 ownScale_{1, 1, 1};
  Vec3 drawnScale_{1, 1, 1};
};

}  // namespace fb
