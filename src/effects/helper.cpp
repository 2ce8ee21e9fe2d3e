#include "effects/helper.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {

void Helper::Awake() {
  // A Helper of a replaced scene is destroyed with it, so its Ref reads as none here and
  // the first Helper to wake in the new scene takes over.
  if (!Instance) Instance = Ref<Helper>(this);
}

void Helper::PlaySound(const std::string& s_name, float s_time) {
  startRoutine(waitforsound(s_name, s_time), "waitforsound");
}

void Helper::StopSound(const std::string& s_name, float s_time) {
  startRoutine(waittoStopSound(s_name, s_time), "waittoStopSound");
}

void Helper::PlayParticle(const std::string& p_name, float p_time) {
  startRoutine(waitforparticle(p_name, p_time), "waitforparticle");
}

void Helper::StopParticle(const std::string& p_name, float p_time) {
  startRoutine(waittostopParticle(p_name, p_time), "waittostopParticle");
}

void Helper::SetSortingOrder(const std::string& s_name, int SortingOrder, float s_time) {
  startRoutine(wait_for_order(s_name, SortingOrder, s_time), "wait_for_order");
}

// Each routine looks its object up when the wait is over, not when the command was given,
// so an object that takes the name or becomes active meanwhile is the one acted on.

Routine Helper::waitforsound(std::string s_name, float s_time) {
  co_await wait(s_time);
  AudioSource& source = scene().require(s_name).require<AudioSource>();
  if (!source.isPlaying()) source.Play();  // a playing sound goes on from where it is
}

Routine Helper::waittoStopSound(std::string s_name, float s_time) {
  co_await wait(s_time);
  scene().require(s_name).require<AudioSource>().Stop();
}

Routine Helper::waitforparticle(std::string p_name, float p_time) {
  co_await wait(p_time);
  scene().require(p_name).require<ParticleSystem>().Play();
}

Routine Helper::waittostopParticle(std::string p_name, float p_time) {
  co_await wait(p_time);
  scene().require(p_name).require<ParticleSystem>().Stop();
}

Routine Helper::wait_for_order(std::string s_name, int SortingOrder, float s_time) {
  co_await wait(s_time);
  scene().require(s_name).require<SpriteRenderer>().order = SortingOrder;
}

void Helper::Describe(TypeBuilder<Helper>& t) {
  using E = SelectEffect;
  using L = loopType;
  t.field("currentEffect", &Helper::currentEffect,
          EnumNames<E>{{"rotateInLoop", E::rotateInLoop},
                       {"scalePingPong", E::scalePingPong},
                       {"shakePositionInLoop", E::shakePositionInLoop},
                       {"shakeScaleInLoop", E::shakeScaleInLoop},
                       {"shakeRotationInLoop", E::shakeRotationInLoop},
                       {"moveRightInLoop", E::moveRightInLoop},
                       {"moveLeftInLoop", E::moveLeftInLoop},
                       {"jumpInLoop", E::jumpInLoop}})
      .field("currentloop", &Helper::currentloop,
             EnumNames<L>{{"loop", L::loop}, {"none", L::none}, {"pingPong", L::pingPong}})
      .op("IndicationOn", &Helper::IndicationOn)
      .op("IndicationOff", &Helper::IndicationOff);
}

FB_REGISTER_COMPONENT(Helper)

}  // namespace fb
