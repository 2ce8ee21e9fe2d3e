#include "platform/render/particle_simulation.hpp"

#include "platform/core/object.hpp"
#include "platform/render/particle_system.hpp"

namespace fb {

ParticleSimulation& ParticleSimulation::get() {
  static ParticleSimulation s;
  return s;
}

void ParticleSimulation::run(float deltaSeconds) {
  // Index loop: a system created by another's handler this frame joins the list's end.
  auto systems = ParticleSystem::all();
  for (size_t i = 0; i < systems.size(); ++i) {
    ParticleSystem& ps = *systems[i];
    if (ps.isActiveAndEnabled()) ps.simulate(deltaSeconds);
  }
}

}  // namespace fb
