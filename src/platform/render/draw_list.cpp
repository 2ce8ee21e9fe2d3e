/*
 * Flattens the object trees of the given scenes into draw items and puts them in drawing order.
 * Each build walks the trees afresh for poses and visibility, then compares the sorting orders it
 * met with those of the last sort. Only when they differ is the index permutation computed again;
 * either way it is applied to the fresh items. orders_ and drawOrder_ therefore have to come from
 * the same sort.
 */
#include "platform/render/draw_list.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"

namespace fb {

void DrawList::collect(const Object& object, const Pose& parent, uint32_t& sequence, DrawFilter filter) {
  // Returning here skips the children too, so an inactive parent hides its whole subtree.
  if (!object.activeSelf()) return;
  if (filter == DrawFilter::WithoutInterface && object.isInterface()) return;
  const Pose pose = parent.compose(object.local());
  const bool backdrop = object.backdrop();
  const bool overlay = object.overlay();
  for (const auto& c : object.components()) {
    if (c->removed() || !c->enabled()) continue;
    if (auto* s = as<SpriteRenderer>(c.get())) {
      if (!s->sprite.empty() && s->color.a > 0.0f)
        collected_.push_back({DrawItem::Kind::Sprite, s->order, sequence++, s, pose, backdrop, overlay});
    } else if (auto* t = as<TextLabel>(c.get())) {
      if (!t->value.empty() && t->color.a > 0.0f)
        collected_.push_back({DrawItem::Kind::Text, t->order, sequence++, t, pose, backdrop});
    } else if (auto* p = as<ParticleSystem>(c.get())) {
      if (!p->particles().empty())
        collected_.push_back({DrawItem::Kind::Particles, p->order, sequence++, p, pose, backdrop});
    }
  }
  for (const auto& child : object.children()) collect(*child, pose, sequence, filter);
}

void DrawList::build(std::span<const Scene* const> scenes, DrawFilter filter) {
  collected_.clear();
  uint32_t sequence = 0;
  const Pose identity;
  for (const Scene* scene : scenes) {
    if (!scene) continue;
    for (const auto& root : scene->roots()) collect(*root, identity, sequence, filter);
  }
  if (!sameAsLastBuild()) sortCollected();
  items_.clear();
  for (uint32_t i : drawOrder_) items_.push_back(collected_[i]);
}

// Comparing the orders by position is enough, because the permutation depends on nothing else:
// orders 5, 0, 5 give indices 1, 0, 2 whichever objects stand behind them. A different number of
// items forces a sort, so every index in drawOrder_ stays within collected_.
bool DrawList::sameAsLastBuild() const {
  if (orders_.size() != collected_.size()) return false;
  for (size_t i = 0; i < orders_.size(); ++i) {
    if (orders_[i] != collected_[i].order) return false;
  }
  return true;
}

void DrawList::sortCollected() {
  ++sorts_;
  orders_.clear();
  drawOrder_.clear();
  for (uint32_t i = 0; i < collected_.size(); ++i) {
    orders_.push_back(collected_[i].order);
    drawOrder_.push_back(i);
  }
  // Collected in hierarchy order, so the index breaks ties between equal orders.
  std::sort(drawOrder_.begin(), drawOrder_.end(), [this](uint32_t a, uint32_t b) {
    const int oa = collected_[a].order;
    const int ob = collected_[b].order;
    return oa != ob ? oa < ob : a < b;
  });
}

void DrawList::buildCurrent(DrawFilter filter) {
  SceneManager& sm = SceneManager::get();
  // The current scene may be null; build() skips it and draws the survivors alone.
  const Scene* scenes[2] = {sm.currentOrNull(), &sm.survivors()};
  build(scenes, filter);
}

int DrawList::sortingOrderOf(const Object& object) {
  if (auto* s = object.get<SpriteRenderer>()) return s->order;
  if (auto* t = object.get<TextLabel>()) return t->order;
  if (auto* p = object.get<ParticleSystem>()) return p->order;
  return 0;
}

}  // namespace fb
