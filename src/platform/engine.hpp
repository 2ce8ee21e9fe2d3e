#pragma once
// Engine: runs one frame of the game in a fixed order. This order is the contract every
// component relies on; it is written here and nowhere else.
//
//   1. Scene change   a load asked for earlier replaces the scene now; survivors move over;
//                     the new scene's components wake (Awake, OnEnable) while it is built;
//                     then the squash of pressed controls drawn last frame comes off.
//   2. Start          components that woke and have not started, in hierarchy order.
//   3. Input          pointer press / drag / release on the topmost collider under the
//                     primary pointer (sorting order, then hierarchy order); buttons fire
//                     on release over the object they were pressed on; keys are sampled.
//   4. Physics        bodies follow their objects' world transforms; begin-contacts are
//                     dispatched as trigger or collision events in a stable order.
//   5. Update         every enabled component of an active object.
//   6. Routines       step routines whose waits are over resume, then due invokes.
//   7. Tweens         property tweens, then argument-table tweens, advance; completions run
//                     in the frame in which their tween ends; then pressed controls are
//                     squashed on top of the scale the tweens left (PressSquash).
//   8. Destroy        objects and components removed this frame are freed.
//   9. Present        render and audio (backends; headless runs skip drawing).
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/frame_system.hpp"

namespace fb {

/// Where a system runs inside its phase, first to last. Systems of the same place run in
/// the order added. In the present phase the web page reads the frame first, the sound
/// device then plays, particles move, and the window draws them where they now are.
enum class PhaseSlot : uint8_t { InOrderAdded, WebPage, Audio, Particles, Window };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine, or nullptr.
  static Engine* current();

  /// Runs one frame, deltaSeconds after the previous one (headless: 1/60).
  void frame(float deltaSeconds);
  /// Adds a subsystem to a phase, at its slot (see PhaseSlot).
  void addSystem(Phase phase, FrameSystem& system, PhaseSlot slot = PhaseSlot::InOrderAdded);
  void removeSystem(FrameSystem& system);
  /// Observer called after each phase (tests of the frame order).
  void setPhaseObserver(std::function<void(Phase)> observer) { observer_ = std::move(observer); }

 private:
  void runPhase(Phase phase, float dt);
  void updateComponents();
  struct Placed {
    FrameSystem* system;
    PhaseSlot slot;
  };
  std::vector<Placed> systems_[kPhaseCount];
  std::function<void(Phase)> observer_;
};

/// Puts every engine-wide state back as a fresh process has it, for tests and benchmarks
/// that run many engines in one process: no scene (the scene manager reset), no routines,
/// tweens or argument tweens, time and input at zero, an empty log, the random draws
/// seeded with 1, the store open in memory only, the window 540x960.
void resetEngineGlobals();

}  // namespace fb
