#include "platform/engine.hpp"

#include <algorithm>

#include "platform/argtween/arg_tween_system.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/scheduler.hpp"
#include "platform/core/time.hpp"
#include "platform/input/focus_navigation.hpp"
#include "platform/input/input.hpp"
#include "platform/input/nav_keys.hpp"
#include "platform/input/panel_keys.hpp"
#include "platform/input/pointer_dispatch.hpp"
#include "platform/input/press_squash.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/label_announcements.hpp"
#include "platform/render/particle_simulation.hpp"
#include "platform/services/rumble.hpp"
#include "platform/services/store.hpp"
#include "platform/tween/tween_system.hpp"

namespace fb {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine() {
  gCurrent = this;
  addSystem(Phase::SceneChange, PressSquash::get().unsquashing());
  // First: a shown panel takes the back key before any scene script reads it.
  addSystem(Phase::Input, PanelKeys::get());
  // Before the pointer: a held press key lays the pointer on the focused control.
  addSystem(Phase::Input, FocusNavigation::get());
  addSystem(Phase::Input, PointerDispatch::get());
  addSystem(Phase::Physics, Physics2D::get());
  addSystem(Phase::Tweens, TweenSystem::get());
  addSystem(Phase::Tweens, ArgTweenSystem::get());
  // After every tween, so a pressed control is squashed from the scale its tweens gave it.
  addSystem(Phase::Tweens, PressSquash::get());
  // Particles move in every run, headless too; a window draws them after they moved.
  addSystem(Phase::Present, ParticleSimulation::get(), PhaseSlot::Particles);
  // Once the frame's texts are final: the labels a screen reader should read out.
  addSystem(Phase::Present, LabelAnnouncements::get());
}

Engine::~Engine() {
  // An engine built later has already taken the pointer over, and it must stay current when an
  // older one dies.
  if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::current() {
  return gCurrent;
}

void Engine::addSystem(Phase phase, FrameSystem& system, PhaseSlot slot) {
  auto& list = systems_[static_cast<int>(phase)];
  // Finds the first entry with a greater slot, so equal slots keep the order added. With Particles
  // in the list, a Window system goes behind it and an Audio one in front.
  const auto after = std::upper_bound(list.begin(), list.end(), slot,
                                      [](PhaseSlot s, const Placed& placed) { return s < placed.slot; });
  list.insert(after, Placed{&system, slot});
}

void Engine::removeSystem(FrameSystem& system) {
  for (auto& list : systems_) std::erase_if(list, [&](const Placed& p) { return p.system == &system; });
}

void Engine::frame(float deltaSeconds) {
  Time::advance(deltaSeconds);
  for (int p = 0; p < kPhaseCount; ++p) runPhase(static_cast<Phase>(p), deltaSeconds);
  Input::endFrame();
  NavKeys::endFrame();
}

void Engine::runPhase(Phase phase, float dt) {
  SceneManager& scenes = SceneManager::get();
  // Read again in each phase, so Start already works on the scene that SceneChange has just put in
  // place.
  Scene* scene = scenes.currentOrNull();
  switch (phase) {
    case Phase::SceneChange:
      if (scenes.applyPending()) {
        // A press begun in the old scene must not carry over to the new one.
        Input::setPressedObject(nullptr);
        for (auto& list : systems_) {
          for (const Placed& p : list) p.system->onSceneChanged();
        }
      }
      break;
    case Phase::Start:
      if (scene) scene->runPendingStarts();
      scenes.survivors().runPendingStarts();
      break;
    case Phase::Update:
      if (scene) scene->updateAll();
      scenes.survivors().updateAll();
      break;
    case Phase::Routines:
      Scheduler::get().resumeDue();
      break;
    case Phase::Destroy:
      if (scene) scene->sweep();
      scenes.survivors().sweep();
      break;
    // These phases have no built-in work; the systems run below do it all.
    case Phase::Input:
    case Phase::Physics:
    case Phase::Tweens:
    case Phase::Present:
      break;
  }
  // A system must not add to or remove from its own phase's list while it runs, since that would
  // invalidate this loop's iterators.
  for (const Placed& p : systems_[static_cast<int>(phase)]) p.system->run(dt);
  if (observer_) observer_(phase);
}

void resetEngineGlobals() {
  SceneManager::get().reset();
  Scheduler::get().clear();
  TweenSystem::get().killAll();
  ArgTweenSystem::get().stopAll();
  Time::reset();
  Input::reset();
  NavKeys::reset();
  FocusNavigation::get().reset();
  PanelKeys::get().reset();
  Rumble::reset();
  Log::clear();
  Random::seed(1);
  Store::get().open({});
  Camera::setWindowSize(540, 960);
}

}  // namespace fb
