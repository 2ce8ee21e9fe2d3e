/*
 * Turns button presses into calls with fixed names and numbers. mix and completeBowl drive the
 * scene's BowlMixingAnimation, and the second has no effect until all frames have been shown.
 * spin, move, order, hide and party go through the shared Helper. Three flags record which half of
 * a toggle was played last, and replay needs the cherry position saved by Start.
 */
#include "effects/effects_gallery.hpp"

#include "effects/bowl_mixing_animation.hpp"
#include "effects/helper.hpp"
#include "effects/jump.hpp"
#include "effects/shake.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {

namespace {

// World point where the jug stops when it comes in, and how long the hand-over moves take.
constexpr float kJugX = -0.15f;
constexpr float kJugY = -1.95f;
constexpr float kHandOverSeconds = 0.8f;

Helper& helper() {
  return Helper::Instance.require();
}

// Replaces a component that acts only when it starts by a fresh copy with the same
// fields; the copy starts in the next frame's start phase.
template <class T>
void reattach(Object& o) {
  T* old = o.get<T>();
  if (!old) return;
  // old is fetched before the add, so it cannot be the fresh copy, and it is removed last because
  // its fields are still to be read.
  T& fresh = o.add<T>();
  old->copyFieldsTo(fresh);
  o.removeComponent(*old);
}

}  // namespace

void EffectsGallery::Start() {
  if (Object* cherry = scene().find("cherry")) cherryStart_ = cherry->position();
}

void EffectsGallery::mix() {
  scene().require("s_mixer").require<AudioSource>().Play();
  scene().require<BowlMixingAnimation>().StartAnimation();
}

void EffectsGallery::completeBowl() {
  scene().require<BowlMixingAnimation>().CompleteAnimation("whisk", "jug", kJugX, kJugY, kHandOverSeconds);
}

void EffectsGallery::spin() {
  const float now = scene().require("pinwheel").rotation();
  // The target is an absolute angle, hence the sum: from 90 it turns to 270, and a press in
  // mid-turn counts from the angle reached.
  helper().RotateFun("pinwheel", false, Helper::easeType::easeOutBack, Helper::loopType::none, 0, 0, now + 180, 1.2f);
}

void EffectsGallery::move() {
  away_ = !away_;
  Helper& h = helper();
  if (away_) {
    h.MoveObject("balloon", 0.25f, 0.1f, 0.6f, 0);
    // The delay equals the length of the move, so the balloon grows from 0.6 s to 1 s, after it
    // has arrived.
    h.SetScale("balloon", 1.15f, 1.15f, 0.4f, 0.6f);
  } else {
    // The way back has two legs: x reaches -0.25 in 0.6 s, then y goes to 0 by 1 s, with x already
    // in place.
    h.MoveObjectX("balloon", -0.25f, 0.6f, 0);
    h.MoveObject("balloon", -0.25f, 0, 0.4f, 0.6f);
    h.SetScale("balloon", 1, 1, 0.4f, 0);
  }
}

void EffectsGallery::order() {
  redOnTop_ = !redOnTop_;
  helper().SetSortingOrder("card_red", redOnTop_ ? 22 : 20, 0.3f);
  helper().SetSortingOrder("card_green", redOnTop_ ? 20 : 22, 0.3f);
}

void EffectsGallery::hide() {
  hidden_ = !hidden_;
  helper().SetMeshRenderer("cake_plate", !hidden_);
}

void EffectsGallery::party() {
  Helper& h = helper();
  h.PlaySound("speaker", 0);
  h.PlayParticle("confetti", 0.25f);
  // All four delays count from the press, so the confetti gets 1 s between play and stop.
  h.StopParticle("confetti", 1.25f);
  h.StopSound("speaker", 1.5f);
}

void EffectsGallery::replay() {
  Scene& s = scene();
  Object& cherry = s.require("cherry");
  // Put back before the fresh Jump starts in the next frame, so it begins from the saved place.
  cherry.setPosition(cherryStart_);
  reattach<Jump>(cherry);
  reattach<shake>(s.require("lemon"));
}

void EffectsGallery::Describe(TypeBuilder<EffectsGallery>& t) {
  t.op("mix", &EffectsGallery::mix)
      .op("completeBowl", &EffectsGallery::completeBowl)
      .op("spin", &EffectsGallery::spin)
      .op("move", &EffectsGallery::move)
      .op("order", &EffectsGallery::order)
      .op("hide", &EffectsGallery::hide)
      .op("party", &EffectsGallery::party)
      .op("replay", &EffectsGallery::replay);
}

FB_REGISTER_COMPONENT(EffectsGallery)

}  // namespace fb
