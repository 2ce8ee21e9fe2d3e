#include "platform/input/press_feedback.hpp"

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/input/button.hpp"
#include "platform/input/press_squash.hpp"
#include "platform/tween/ease.hpp"

namespace fb {
namespace {

// The squash settles without overshoot; the spring back overshoots a little and settles.
constexpr Ease kSquashEase = Ease::OutQuad;
constexpr Ease kSpringEase = Ease::OutBack;
// Below half its size a pressed control reads as broken, not pressed.
constexpr double kMinScale = 0.5;
constexpr double kMinSpring = 0.05;  // seconds; quicker reads as a jump, not a spring
constexpr double kMaxSpring = 2;

}  // namespace

void PressFeedback::OnPointerDown() {
  if (const Button* button = object().get<Button>(); button && !button->interactable()) return;
  begin(Phase::Held);
}

void PressFeedback::OnPointerUp() {
  letGo();
}

void PressFeedback::letGo() {
  if (phase_ == Phase::Held) begin(Phase::Springing);
}

void PressFeedback::OnDisable() {
  // An object switched off while pressed comes back at its own size.
  if (squashed_) unsquash();
  phase_ = Phase::Rest;
  PressSquash::get().forget(*this);
}

void PressFeedback::begin(Phase phase) {
  from_ = factor();
  elapsed_ = 0;
  phase_ = phase;
  PressSquash::get().track(*this);
}

float PressFeedback::factor() const {
  switch (phase_) {
    case Phase::Rest:
      return 1;
    case Phase::Held:
      return from_ + (scale - from_) * evaluate(kSquashEase, elapsed_ / kSquashSeconds);
    case Phase::Springing:
      return from_ + (1 - from_) * evaluate(kSpringEase, elapsed_ / spring);
  }
  return 1;
}

void PressFeedback::advance(float deltaSeconds) {
  if (phase_ == Phase::Rest) return;
  elapsed_ += deltaSeconds;
  // Frame times summed to the spring time land a hair short of it; that is still the end.
  constexpr float kEndSlack = 1e-4f;  // seconds
  if (phase_ == Phase::Springing && elapsed_ >= spring - kEndSlack) phase_ = Phase::Rest;
}

void PressFeedback::squash() {
  ownScale_ = object().localScale();
  const float f = factor();
  drawnScale_ = {ownScale_.x * f, ownScale_.y * f, ownScale_.z};
  object().setLocalScale(drawnScale_);
  squashed_ = true;
}

void PressFeedback::unsquash() {
  if (!squashed_) return;
  squashed_ = false;
  const Vec3 now = object().localScale();
  const bool untouched = now.x == drawnScale_.x && now.y == drawnScale_.y && now.z == drawnScale_.z;
  if (untouched) object().setLocalScale(ownScale_);
}

void PressFeedback::Describe(TypeBuilder<PressFeedback>& t) {
  t.field("scale", &PressFeedback::scale)
      .range(kMinScale, 1)
      .field("spring", &PressFeedback::spring)
      .range(kMinSpring, kMaxSpring);
}

FB_REGISTER_COMPONENT(PressFeedback)

}  // namespace fb
