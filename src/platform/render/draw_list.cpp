#include "platform/render/draw_list.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"

namespace fb {

void DrawList::collect(const Object& object, const Pose& parent, uint32_t& sequence) {
  if (!object.activeSelf()) return;
  const Pose pose = parent.compose(object.local());
  for (const auto& c : object.components()) {
    if (c->removed() || !c->enabled()) continue;
    if (auto* s = as<SpriteRenderer>(c.get())) {
      if (!s->sprite.empty() && s->color.a > 0.0f)
        items_.push_back({DrawItem::Kind::Sprite, s->order, sequence++, s, pose});
    } else if (auto* t = as<TextLabel>(c.get())) {
      if (!t->value.empty() && t->color.a > 0.0f)
        items_.push_back({DrawItem::Kind::Text, t->order, sequence++, t, pose});
    } else if (auto* p = as<ParticleSystem>(c.get())) {
      if (!p->particles().empty()) items_.push_back({DrawItem::Kind::Particles, p->order, sequence++, p, pose});
    }
  }
  for (const auto& child : object.children()) collect(*child, pose, sequence);
}

void DrawList::build(std::span<const Scene* const> scenes) {
  items_.clear();
  uint32_t sequence = 0;
  const Pose identity;
  for (const Scene* scene : scenes) {
    if (!scene) continue;
    for (const auto& root : scene->roots()) collect(*root, identity, sequence);
  }
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
}

void DrawList::buildCurrent() {
  SceneManager& sm = SceneManager::get();
  const Scene* scenes[2] = {sm.currentOrNull(), &sm.survivors()};
  build(scenes);
}

int DrawList::sortingOrderOf(const Object& object) {
  if (auto* s = object.get<SpriteRenderer>()) return s->order;
  if (auto* t = object.get<TextLabel>()) return t->order;
  if (auto* p = object.get<ParticleSystem>()) return p->order;
  return 0;
}

}  // namespace fb
