/*
 * Turns pouring time into scale: Update() adds up frame time while the stream emits and
 * interpolates from the scale Start() saved.
 */
#include "effects/fill_while_pouring.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/render/particle_system.hpp"

namespace fb {

void FillWhilePouring::Start() {
  const Vec3 s = object().localScale();
  from_ = {s.x, s.y};
}

void FillWhilePouring::Update() {
  const ParticleSystem* source = stream.get();
  if (!source || !source->isEmitting() || poured_ >= seconds) return;
  // Capped at seconds, so a long frame cannot carry the scale past to.
  poured_ = std::min(seconds, poured_ + Time::deltaTime());
  // From 1 to 3 with seconds 2.5, 1.25 s poured gives 1 + 2 * 0.5 = 2.
  const Vec2 now = from_ + (to - from_) * (poured_ / seconds);
  object().setLocalScale({now.x, now.y, object().localScale().z});
}

void FillWhilePouring::Describe(TypeBuilder<FillWhilePouring>& t) {
  t.field("stream", &FillWhilePouring::stream)
      .field("to", &FillWhilePouring::to)
      .range(0, 1e3)
      .field("seconds", &FillWhilePouring::seconds)
      .above(0, 600);
}

FB_REGISTER_COMPONENT(FillWhilePouring)

}  // namespace fb
