#include "effects/record_color.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/record_fields.hpp"
#include "platform/core/registry.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

Color withAlpha(Color c, float alpha) {
  c.a = alpha;
  return c;
}

}  // namespace

void RecordColor::Start() {
  const RecordFields* record = RecordFields::installed();
  const std::optional<std::string> value = record ? record->show(field) : std::nullopt;
  if (!value) {
    Log::error(object().name() + ".RecordColor: the game record has no field \"" + field + "\"");
    return;
  }
  const auto it = std::find(values.begin(), values.end(), *value);
  const size_t at = static_cast<size_t>(it - values.begin());
  if (at >= colors.size()) return;
  const Color tint = colors[at];
  if (auto* sprite = object().get<SpriteRenderer>()) sprite->color = withAlpha(tint, sprite->color.a);
  if (auto* particles = object().get<ParticleSystem>()) {
    particles->startColor = withAlpha(tint, particles->startColor.a);
    particles->endColor = withAlpha(tint, particles->endColor.a);
  }
}

void RecordColor::Describe(TypeBuilder<RecordColor>& t) {
  t.field("field", &RecordColor::field).field("values", &RecordColor::values).field("colors", &RecordColor::colors);
}

FB_REGISTER_COMPONENT(RecordColor)

}  // namespace fb
