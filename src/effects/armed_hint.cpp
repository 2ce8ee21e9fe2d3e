/*
 * Compares the button's state with armed_ at each update and acts only on a change, so the scale
 * and texts are saved once per arming.
 */
#include "effects/armed_hint.hpp"

#include "effects/scale_btn_effect.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/input/button.hpp"
#include "platform/render/text_label.hpp"

namespace fb {

void ArmedHint::Update() {
  const bool pressable = object().require<Button>().interactable();
  if (pressable && !armed_) arm();
  if (!pressable && armed_) calm();
}

void ArmedHint::arm() {
  armed_ = true;
  // Saved before the pulse starts, or calm() could restore a scale the pulse had already changed.
  restScale_ = object().localScale();
  pulse_ = ScaleBtnEffect::startPulse(object());
  ownTexts_.clear();
  for (const Ref<Object>& label : labels) {
    TextLabel& t = label->require<TextLabel>();
    ownTexts_.push_back(t.value);
    t.value = text;
  }
}

void ArmedHint::calm() {
  armed_ = false;
  // Stopped first, so that the pulse cannot write over the restored scale.
  pulse_.stop();
  object().setLocalScale(restScale_);
  for (size_t i = 0; i < labels.size() && i < ownTexts_.size(); ++i) {
    labels[i]->require<TextLabel>().value = ownTexts_[i];
  }
}

void ArmedHint::Describe(TypeBuilder<ArmedHint>& t) {
  t.field("labels", &ArmedHint::labels).field("text", &ArmedHint::text);
}

FB_REGISTER_COMPONENT(ArmedHint)

}  // namespace fb
