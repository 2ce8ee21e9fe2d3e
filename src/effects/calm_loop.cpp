/*
 * Starts and stops a decoration's tweens through follow(), which begin() and the settings listener
 * share.
 */
#include "effects/calm_loop.hpp"

#include "platform/core/object.hpp"
#include "platform/services/player_settings.hpp"

namespace fb {

CalmLoop::~CalmLoop() {
  // The listener captures this, so it must not outlive the loop.
  if (token_) PlayerSettings::forget(token_);
}

void CalmLoop::begin(Object& object, Start start) {
  object_ = &object;
  start_ = std::move(start);
  position_ = object.position();
  rotation_ = object.localRotation();
  if (!token_) {
    token_ = PlayerSettings::listen([this](Choice c) {
      if (c == Choice::ReducedMotion) follow(PlayerSettings::on(Choice::ReducedMotion));
    });
  }
  follow(PlayerSettings::on(Choice::ReducedMotion));
}

void CalmLoop::follow(bool calm) {
  // Running already matches the setting, so a repeated notice starts no second set of tweens.
  if (calm == !running()) return;
  if (calm) {
    for (const ArgTween& t : tweens_) t.stop();
    tweens_.clear();
    object_->setPosition(position_);
    object_->setLocalRotation(rotation_);
    return;
  }
  tweens_ = start_(*object_);
}

}  // namespace fb
