#pragma once
// A particle emitter of the game's own. Playing starts an emission cycle of `duration`
// seconds: `burst` particles at its start and `rate` per second during it; a looping
// system starts the next cycle when one ends. Stop ends emission at once; particles that
// are out finish their lives. Play and Stop act on the systems of child objects too.
// Simulation runs in ParticleSimulation (present phase, before drawing) with a random
// generator of each system's own, never the game's Random.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class ParticleSystem : public Component {
 public:
  enum class Space { World, Local };

  struct Particle {
    Vec2 position;   // world units; in the object's local space when Space::Local
    Vec2 velocity;   // world units per second
    float age = 0;   // seconds
    float life = 1;  // seconds
    float sizeFactor = 1;
  };

  // Emission.
  int burst = 12;      // particles at the start of each cycle
  float rate = 0;      // particles per second during a cycle
  float duration = 1;  // seconds of one cycle
  bool looping = false;
  bool playOnAwake = false;  // plays whenever the component becomes live
  int maxParticles = 200;
  // Each particle.
  float lifetime = 0.8f;        // seconds
  float lifetimeRandom = 0.2f;  // seconds taken off at random, 0..this
  float speed = 3;              // world units per second at birth
  float speedRandom = 1;        // world units per second taken off at random
  float angle = 90;             // direction, degrees counterclockwise from +x, plus the object's rotation
  float spread = 360;           // width of the cone around angle, degrees
  float radius = 0;             // particles are born in a disc of this radius, world units
  float gravity = 0;            // world units per second squared, pulling towards -y
  float drag = 0;               // fraction of velocity lost per second
  float startSize = 0.25f;      // world units, at birth
  float endSize = 0.1f;         // world units, at the end of life
  float sizeRandom = 0.3f;      // fraction taken off the size at random
  float stretch = 1;            // length along the particle's motion, in widths: 1 a square, 3 a streak
  Color startColor;             // colour at birth
  Color endColor{1, 1, 1, 0};   // colour at the end of life
  Image image;                  // empty: a plain soft dot
  Space space = Space::World;
  int order = 0;  // sorting order

  /// Starts emitting on this system and every system below its object. A looping system
  /// that is emitting goes on unchanged; any other starts a new cycle.
  void Play();
  /// Ends emission on this system and every system below its object; live particles finish.
  void Stop();
  /// True from Play until Stop, or, without looping, until the cycle is over and the last
  /// particle has died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  /// Removes every live particle.
  void Clear() { particles_.clear(); }
  std::span<const Particle> particles() const { return particles_; }

  /// Advances by dt seconds: emission, motion and ageing. Called by ParticleSimulation.
  void simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(TypeBuilder<ParticleSystem>& t);

  ParticleSystem();
  ~ParticleSystem() override;
  /// Every system that exists, in creation order (the simulation walks it).
  static std::span<ParticleSystem* const> all();

 private:
  void playSelf();
  void stopSelf();
  void emit(int count);
  float random01();

  std::vector<Particle> particles_;
  float cycleTime_ = 0;  // seconds into the current cycle
  float rateCarry_ = 0;  // fractional particles owed by `rate`
  uint32_t randomState_;
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace fb
