/*
 * Steps through a frame list with a repeating invoke and, once the list is used up, hands over
 * between two bowls with tweens. StartAnimation, Animate and StopAnimation work together through
 * Flag and the invoke name "Animate", while counterOfLimit carries the progress from Animate to
 * CompleteAnimation. Scene objects are looked up by name at each use and never stored. The end of
 * the bowl_1 slide calls AddIndication, which finishes the hand-over.
 */
#include "effects/bowl_mixing_animation.hpp"

#include "effects/drag.hpp"
#include "effects/indicator_effects.hpp"
#include "effects/scale_btn_effect.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {

namespace {

// Takes the result of get as it is, so a component that is already gone needs no test at the call.
void removeIfPresent(Object& o, Component* c) {
  if (c) o.removeComponent(*c);
}

}  // namespace

void BowlMixingAnimation::Start() {
  Flag = true;
  counterOfLimit = 0;
  // Taken once: frames added later are not shown. An empty list gives 0, which equals the counter,
  // so CompleteAnimation may then run at once.
  limit = static_cast<int>(animArray.size());
}

Object& BowlMixingAnimation::frameObject() const {
  return scene().require(NameOfSprite);
}

void BowlMixingAnimation::StartAnimation() {
  if (!Flag) return;
  // The first frame comes one interval from now; invokes run in the routine phase and at
  // most once per frame, so an interval of 0 shows one frame per frame.
  InvokeRepeating("Animate", waitInSeconds, waitInSeconds);
  tweens::fade(frameObject(), 1, 0.5f);
  Flag = false;
}

void BowlMixingAnimation::StopAnimation() {
  CancelInvoke("Animate");
  Flag = true;
}

void BowlMixingAnimation::ShakeLayer() {
  startRoutine(layerFlip(), "layerFlip");
}

void BowlMixingAnimation::Animate() {
  if (counterOfLimit >= limit) return;  // the repetition runs on until StopAnimation
  // limit dates from Start, so the index is also checked against the present size, in case the
  // list has become shorter.
  requireIndex(counterOfLimit, animArray.size(), "frame of animArray");
  frameObject().require<SpriteRenderer>().sprite = animArray[static_cast<size_t>(counterOfLimit)];
  startRoutine(layerFlip(), "layerFlip");
  ++counterOfLimit;
}

// Ends with flipX false whatever it was before, so a frame object that the scene mirrors loses its
// mirroring after one flip.
Routine BowlMixingAnimation::layerFlip() {
  co_await wait(0.5f);
  frameObject().require<SpriteRenderer>().flipX = true;
  co_await wait(0.5f);
  frameObject().require<SpriteRenderer>().flipX = false;
}

void BowlMixingAnimation::CompleteAnimation(const std::string& outObj, const std::string& inObj, float inObjPosX,
                                            float inObjPosY, float moveDuration) {
  if (counterOfLimit != limit) return;
  guard("CompleteAnimation", [&] {
    Scene& s = scene();
    Object& out = s.require(outObj);
    // Drag sets the position while held, so it is removed before the tween begins to write the
    // same position.
    removeIfPresent(out, out.get<Drag>());
    s.require("s_mixer").require<AudioSource>().Stop();
    tweens::move(out, {-10, out.position().y, 0}, moveDuration);
    tweens::move(s.require(inObj), {inObjPosX, inObjPosY, 0}, moveDuration);
    Object& bowl = s.require("bowl");
    removeIfPresent(bowl, bowl.get<Drag>());
    removeIfPresent(bowl, bowl.get<IndicatorEffects>());
    // This slide and the one of bowl both last 1 s, so AddIndication comes as bowl arrives;
    // shortening this one alone would scale bowl away in mid-slide.
    tweens::localMoveX(s.require("bowl_1"), -1.7f, 1).onComplete(*this, "AddIndication", [this] { AddIndication(); });
    tweens::localMoveX(bowl, -10.7f, 1).ease(Ease::OutBack);
  });
}

void BowlMixingAnimation::AddIndication() {
  Scene& s = scene();
  Object& bowl1 = s.require("bowl_1");
  bowl1.add<Drag>();
  // Created with its values at creation; it starts its effect in the next start phase.
  s.require("mold").add<IndicatorEffects>();
  // Scaling hides the bowl but leaves it active, so a lookup by name still finds it.
  s.require("bowl").setLocalScale({0, 0, 0});
  bowl1.add<ScaleBtnEffect>();
}

void BowlMixingAnimation::Describe(TypeBuilder<BowlMixingAnimation>& t) {
  t.field("animArray", &BowlMixingAnimation::animArray)
      .field("limit", &BowlMixingAnimation::limit)
      .field("Flag", &BowlMixingAnimation::Flag)
      .field("counterOfLimit", &BowlMixingAnimation::counterOfLimit)
      .field("waitInSeconds", &BowlMixingAnimation::waitInSeconds)
      .field("NameOfSprite", &BowlMixingAnimation::NameOfSprite)
      .op("StartAnimation", &BowlMixingAnimation::StartAnimation)
      .op("StopAnimation", &BowlMixingAnimation::StopAnimation)
      .op("ShakeLayer", &BowlMixingAnimation::ShakeLayer)
      .op("Animate", &BowlMixingAnimation::Animate)
      .op("AddIndication", &BowlMixingAnimation::AddIndication)
      .op("layerFlip", &BowlMixingAnimation::layerFlip);
}

FB_REGISTER_COMPONENT(BowlMixingAnimation)

}  // namespace fb
