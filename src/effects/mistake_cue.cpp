/*
 * Compares the play count of the answer sound with the count of the frame before to tell whether a
 * press was answered by it. The pointer handler only sets a flag; Update consumes the flag, starts
 * the cue and then fades the sprite's flash itself, while tweens run the mark.
 */
#include "effects/mistake_cue.hpp"

#include <algorithm>

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {
namespace {

constexpr float kPopSeconds = 0.18f;   // the cross grows in, overshooting a little
constexpr float kDropSeconds = 0.15f;  // and shrinks away at the end of the cue

Color mixed(Color a, Color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

}  // namespace

void MistakeCue::Start() {
  if (answer) seen_ = answer->plays();
  if (const SpriteRenderer* sprite = object().get<SpriteRenderer>()) own_ = sprite->color;
}

void MistakeCue::OnPointerDown() {
  pressed_ = true;
}

void MistakeCue::Update() {
  const unsigned plays = answer ? answer->plays() : seen_;
  const bool answered = pressed_ && plays != seen_;
  // Cleared even when no answer came, so that a later play is not taken for the answer to this
  // press.
  pressed_ = false;
  seen_ = plays;
  if (answered) show();
  fadeFlash();
}

void MistakeCue::show() {
  if (object().get<SpriteRenderer>()) flashLeft_ = seconds;
  if (!mark) return;
  // The mark may still be busy with an earlier cue, whose waiting shrink would otherwise run into
  // this one.
  tweens::kill(*mark);
  mark->setPosition(object().position());
  mark->setLocalScale({0, 0, 0});
  tweens::scale(*mark, {markSize, markSize, 0}, kPopSeconds).ease(Ease::OutBack);
  // With 0.6 s the shrink waits 0.45 s and ends with the cue; with 0.2 s it waits 0.18 s, not 0.05
  // s, so the pop finishes first.
  tweens::scale(*mark, {0, 0, 0}, kDropSeconds).ease(Ease::InQuad).delay(std::max(kPopSeconds, seconds - kDropSeconds));
}

void MistakeCue::fadeFlash() {
  if (flashLeft_ <= 0) return;
  flashLeft_ = std::max(0.0f, flashLeft_ - Time::deltaTime());
  object().require<SpriteRenderer>().color = mixed(own_, flash, flashLeft_ / seconds);
}

void MistakeCue::Describe(TypeBuilder<MistakeCue>& t) {
  t.field("answer", &MistakeCue::answer)
      .field("mark", &MistakeCue::mark)
      .field("markSize", &MistakeCue::markSize)
      .range(0, 10)
      .field("flash", &MistakeCue::flash)
      .field("seconds", &MistakeCue::seconds)
      .range(0.05, 10);
}

FB_REGISTER_COMPONENT(MistakeCue)

}  // namespace fb
