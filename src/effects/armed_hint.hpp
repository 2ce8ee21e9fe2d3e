#pragma once
// ArmedHint: the hint of a button that becomes pressable later in its scene (the
// blender's switch once the lid is down). While its object's button is interactable the
// object pulses (the ScaleBtnEffect pulse) and every label of `labels` reads `text`; once
// the button is no longer interactable (pressed, or switched off again) the pulse stops,
// the object gets back the scale it had when it was armed and the labels their own texts.
//
// Frame facts: the button is looked at in the update phase, so a button armed in a
// routine starts pulsing in the next frame's update.
#include <string>
#include <vector>

#include "platform/argtween/arg_tween.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class ArmedHint : public Component {
 public:
  std::vector<Ref<Object>> labels;  // objects with a text label, retitled while armed
  std::string text;                 // what they read while the button is pressable

  void Update() override;

  /// Whether the hint is showing (the button was interactable at the last update).
  bool armed() const { return armed_; }

  static void Describe(TypeBuilder<ArmedHint>& t);

 private:
  void arm();
  void calm();

  bool armed_ = false;
  ArgTween pulse_;
  Vec3 restScale_{1, 1, 1};
  std::vector<std::string> ownTexts_;  // the labels' texts before arming, in list order
};

}  // namespace fb
