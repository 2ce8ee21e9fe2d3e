#include "flow/keep_once.hpp"

#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"

namespace fb {
namespace {

bool carriesSameKind(const Object& o, const Component& self) {
  for (const auto& c : o.components()) {
    if (!c->removed() && c->typeInfo() == self.typeInfo()) return true;
  }
  return false;
}

// A survivor of earlier loads, or a root of this scene already marked this frame.
bool earlierSurvivor(const Scene& scene, const Object& me, const Component& self) {
  auto same = [&](const Object& o, bool mustBeMarked) {
    return &o != &me && (!mustBeMarked || o.keptAcrossLoads()) && o.name() == me.name() && carriesSameKind(o, self);
  };
  for (const auto& o : SceneManager::get().survivors().roots()) {
    if (same(*o, false)) return true;
  }
  for (const auto& o : scene.roots()) {
    if (same(*o, true)) return true;
  }
  return false;
}

}  // namespace

void keepOnce(Component& self) {
  Object& me = self.object();
  Scene& scene = self.scene();
  if (earlierSurvivor(scene, me, self)) {
    me.setActive(false);  // silent at once: its sources stop now, not at the end of the frame
    scene.destroy(me);
    return;
  }
  if (me.parent()) me.setParent(nullptr, true);
  scene.keepAcrossLoads(me);
}

}  // namespace fb
