/*
 * Emits, moves and ages the particles of an emitter component, and keeps a list of the emitters
 * that exist. Play and Stop walk the object's subtree and set two flags on each emitter: emitting_
 * lets particles be born, while playing_ also covers the time until the last one dies, unless the
 * effect is stopped. simulate takes births first, then motion, then removal of the dead, so a
 * particle born in a step also moves in it.
 */
#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

std::vector<ParticleSystem*>& registry() {
  static std::vector<ParticleSystem*> systems;
  return systems;
}

// Seeds follow creation order, so a run that builds the same scenes draws the same noise.
uint32_t nextSeed() {
  static uint32_t counter = 0;
  // A xorshift state of zero would stay zero for good, so the lowest bit is forced on.
  return 0x9E3779B9u * ++counter | 1u;
}

template <class Fn>
void forSubtree(Object& o, Fn&& fn) {
  for (const auto& c : o.components()) {
    if (auto* ps = as<ParticleSystem>(c.get()); ps && !ps->removed()) fn(*ps);
  }
  for (const auto& child : o.children()) forSubtree(*child, fn);
}

}  // namespace

ParticleSystem::ParticleSystem() : randomState_(nextSeed()) {
  registry().push_back(this);
}

ParticleSystem::~ParticleSystem() {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::span<ParticleSystem* const> ParticleSystem::all() {
  return registry();
}

float ParticleSystem::random01() {
  // xorshift32: visual noise only.
  uint32_t x = randomState_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  randomState_ = x;
  // The upper 24 bits fit a float exactly, so the result runs from 0 up to, but not including, 1.
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play() {
  forSubtree(object(), [](ParticleSystem& ps) { ps.playSelf(); });
}

void ParticleSystem::Stop() {
  forSubtree(object(), [](ParticleSystem& ps) { ps.stopSelf(); });
}

void ParticleSystem::playSelf() {
  // Playing a looping system again must not restart its cycle or add a burst. Otherwise the cycle
  // starts afresh, and particles already out live on.
  if (playing_ && emitting_ && looping) return;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  emit(burst);
}

void ParticleSystem::stopSelf() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) playSelf();
}

void ParticleSystem::OnDisable() {
  // An object switched off takes its particles with it, as it would its sprite.
  stopSelf();
  particles_.clear();
}

// Births beyond maxParticles are dropped, not owed: simulate has already taken them off
// rateCarry_.
void ParticleSystem::emit(int count) {
  if (count <= 0) return;
  if (particles_.capacity() < static_cast<size_t>(std::max(maxParticles, 0))) {
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
  }
  const bool local = space == Space::Local;
  const Pose pose = object().worldPose();
  // World particles take the object's rotation and position at birth and then go their own way;
  // local ones leave both out, as their coordinates are relative to the object.
  const float baseAngle = angle + (local ? 0.0f : pose.rotation);
  for (int i = 0; i < count && particles_.size() < static_cast<size_t>(std::max(maxParticles, 0)); ++i) {
    Particle p;
    const float a = (baseAngle + (random01() - 0.5f) * spread) * kDegToRad;
    const float v = std::max(0.0f, speed - random01() * speedRandom);
    p.velocity = {std::cos(a) * v, std::sin(a) * v};
    const float ra = random01() * 6.2831853f;
    // The square root spreads births evenly over the disc's area: a draw of 0.25 gives half the
    // radius, and the disc within it holds a quarter of the area.
    const float rr = radius * std::sqrt(random01());
    Vec2 start{std::cos(ra) * rr, std::sin(ra) * rr};
    if (!local) start += Vec2{pose.position.x, pose.position.y};
    p.position = start;
    p.life = std::max(0.01f, lifetime - random01() * lifetimeRandom);
    p.sizeFactor = 1.0f - random01() * sizeRandom;
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  if (emitting_) {
    cycleTime_ += dt;
    rateCarry_ += rate * dt;
    // Whole particles are born and the fraction waits: at rate 90 and a step of 1/60 s, 1.5 are
    // due, so 1 is born and 0.5 carried; the next step reaches 2 and emits both.
    const int due = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(due);
    emit(due);
    if (cycleTime_ >= duration) {
      if (looping) {
        // Subtracting rather than zeroing keeps the overshoot, so cycles do not drift: 1.02 s into
        // a cycle of 1 s becomes 0.02 s of the next.
        cycleTime_ -= duration;
        emit(burst);
      } else {
        emitting_ = false;
      }
    }
  }
  // Without the floor a strong drag in a long step would reverse the motion: drag 5 over 0.3 s
  // gives -0.5.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
  }
  // Remove the dead in place, keeping birth order (older ones are drawn first).
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
      particles_.end());
  if (playing_ && !emitting_ && !looping && particles_.empty()) playing_ = false;
}

// One system never needs more live particles than this (the busiest effect keeps about
// 150); the buffer is reserved up front, so the bound is also a memory bound.
constexpr int kMaxParticleCount = 10000;
// A cycle or a life of an hour is already far past any effect.
constexpr double kMaxSeconds = 3600;
// A streak fifty times as long as it is wide is already a line.
constexpr double kMaxStretch = 50;

// A duration of zero would end a cycle on every step and make a looping system burst each time,
// hence above instead of range for that field.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  t.field("burst", &ParticleSystem::burst)
      .range(0, kMaxParticleCount)
      .field("rate", &ParticleSystem::rate)
      .range(0, kMaxParticleCount)
      .field("duration", &ParticleSystem::duration)
      .above(0, kMaxSeconds)
      .field("looping", &ParticleSystem::looping)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .range(0, kMaxParticleCount)
      .field("lifetime", &ParticleSystem::lifetime)
      .range(0, kMaxSeconds)
      .field("lifetimeRandom", &ParticleSystem::lifetimeRandom)
      .range(0, kMaxSeconds)
      .field("speed", &ParticleSystem::speed)
      .field("speedRandom", &ParticleSystem::speedRandom)
      .range(0, kMaxFieldNumber)
      .field("angle", &ParticleSystem::angle)
      .field("spread", &ParticleSystem::spread)
      .field("radius", &ParticleSystem::radius)
      .field("gravity", &ParticleSystem::gravity)
      .field("drag", &ParticleSystem::drag)
      .field("startSize", &ParticleSystem::startSize)
      .range(0, kMaxFieldNumber)
      .field("endSize", &ParticleSystem::endSize)
      .range(0, kMaxFieldNumber)
      .field("stretch", &ParticleSystem::stretch)
      .range(1, kMaxStretch)
      .field("sizeRandom", &ParticleSystem::sizeRandom)
      .range(0, 1)
      .field("startColor", &ParticleSystem::startColor)
      .field("endColor", &ParticleSystem::endColor)
      .field("image", &ParticleSystem::image)
      .field("space", &ParticleSystem::space, EnumNames<Space>{{"world", Space::World}, {"local", Space::Local}})
      .field("order", &ParticleSystem::order);
}

FB_REGISTER_COMPONENT(ParticleSystem)

}  // namespace fb
