/*
 * Looks up a record field as text and uses its place in one list to pick a colour from another.
 * The choice is kept in tint_, which Start and Update both apply through tintSprite; while tint_
 * is empty, Update leaves the sprite alone.
 */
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
  // With three values and three colours, a value that is not listed gives 3, which is out of
  // range, so no tint is set.
  const size_t at = static_cast<size_t>(std::find(values.begin(), values.end(), *value) - values.begin());
  if (at >= colors.size()) return;
  tint_ = colors[at];
  // Must be read before the first tint overwrites it.
  if (auto* sprite = object().get<SpriteRenderer>()) own_ = sprite->color;
  tintSprite();
  if (auto* particles = object().get<ParticleSystem>()) {
    particles->startColor = withAlpha(*tint_, particles->startColor.a);
    particles->endColor = withAlpha(*tint_, particles->endColor.a);
  }
}

void RecordColor::Update() {
  if (tint_ && !images.empty()) tintSprite();
}

void RecordColor::tintSprite() {
  auto* sprite = object().get<SpriteRenderer>();
  if (!sprite) return;
  const bool shown = images.empty() || std::find(images.begin(), images.end(), sprite->sprite) != images.end();
  // The alpha is the sprite's present one, so a fade run by something else is not undone.
  sprite->color = withAlpha(shown ? *tint_ : own_, sprite->color.a);
}

void RecordColor::Describe(TypeBuilder<RecordColor>& t) {
  t.field("field", &RecordColor::field).field("values", &RecordColor::values).field("colors", &RecordColor::colors)
      .field("images", &RecordColor::images);
}

FB_REGISTER_COMPONENT(RecordColor)

}  // namespace fb
