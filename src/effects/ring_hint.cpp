/*
 * Stores the labels' texts at the start, then switches all the labels between their stored texts
 * and the shared one.
 */
#include "effects/ring_hint.hpp"

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/input/focus_navigation.hpp"
#include "platform/render/text_label.hpp"

namespace fb {

void RingHint::Start() {
  ownTexts_.clear();
  for (const Ref<Object>& label : labels) ownTexts_.push_back(label->require<TextLabel>().value);
  show(FocusNavigation::get().ringShown());
}

void RingHint::Update() {
  const bool keys = FocusNavigation::get().ringShown();
  // Labels are written only when the ring's state changes, so a text set elsewhere in between
  // stays until the next change.
  if (keys != keys_) show(keys);
}

void RingHint::show(bool keys) {
  keys_ = keys;
  for (size_t i = 0; i < labels.size() && i < ownTexts_.size(); ++i) {
    labels[i]->require<TextLabel>().value = keys ? text : ownTexts_[i];
  }
}

void RingHint::Describe(TypeBuilder<RingHint>& t) {
  t.field("labels", &RingHint::labels).field("text", &RingHint::text);
}

FB_REGISTER_COMPONENT(RingHint)

}  // namespace fb
