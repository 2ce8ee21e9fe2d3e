#pragma once
// ScaleBtnEffect: a hint pulse. When it starts (with its scene, or in the start phase
// after it was added at run time) it starts an argument-table scale-to of its object's
// local scale to (x + 0.1, y + 0.1), z unchanged, over 0.5 s, easeOutElastic, ping-pong
// without end. The tween belongs to the object, not to this component: removing the
// component leaves it running; stop it through pulse() or argtweens::stop.
#include "platform/argtween/arg_tween.hpp"
#include "platform/core/component.hpp"

namespace fb {

class Object;

class ScaleBtnEffect : public Component {
 public:
  /// Starts the pulse described above on o, from its local scale now; others (ArmedHint)
  /// start the same pulse without carrying this component.
  static ArgTween startPulse(Object& o);
  void Start() override;
  /// The pulse tween started by Start (empty before it; inactive once stopped).
  ArgTween pulse() const { return pulse_; }

 private:
  ArgTween pulse_;
};

}  // namespace fb
