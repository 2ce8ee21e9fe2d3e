/*
 * Turns collider overlaps into enter callbacks once per step. collect places a body for each
 * usable collider and records an entry with its hierarchy sequence; the contact world then reports
 * the key pairs that began touching, and dispatch maps those keys back to entries, orders them and
 * calls both objects. The entries and index last for a single step, while the world and the 3D
 * tracker carry touching state from one step to the next.
 */
#include "platform/physics/physics2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/box2d/contact_world.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/physics/active_walk.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/trigger3d_tracker.hpp"

namespace fb {
namespace {

constexpr float kDegenerate = 1e-4f;  // world units: smaller shapes do not exist for contacts



// Returns false for a shape too small to take part. Rotation is left out because place receives it
// separately, while the offset keeps the scale's sign: offset.x 1 at scale.x -2 puts the centre at
// -2.
bool shapeOf(const Collider2D& c, const Pose& pose, ContactWorld::Shape& out) {
  const float sx = std::fabs(pose.scale.x);
  const float sy = std::fabs(pose.scale.y);
  out.center = {c.offset.x * pose.scale.x, c.offset.y * pose.scale.y};
  if (c.shape == Collider2D::Shape::Circle) {
    out.circle = true;
    out.radius = c.radius * std::max(sx, sy);
    return out.radius > kDegenerate;
  }
  out.circle = false;
  out.halfExtents = {0.5f * std::fabs(c.size.x) * sx, 0.5f * std::fabs(c.size.y) * sy};
  return out.halfExtents.x > kDegenerate && out.halfExtents.y > kDegenerate;
}

template <class Handler>
void deliver(Object& target, Object& other, const char* name, Handler handler) {
  // Index loop over the components present now: a handler may add more.
  const size_t n = target.components().size();
  // Both limits matter: n keeps components added by a handler from hearing this contact, and the
  // live size keeps i valid if the list shrinks.
  for (size_t i = 0; i < n && i < target.components().size(); ++i) {
    Component& c = *target.components()[i];
    if (c.removed()) continue;
    c.guard(name, [&] { handler(c, other); });
  }
}

}  // namespace

Physics2D::Physics2D() : world_(std::make_unique<ContactWorld>()), triggers3d_(std::make_unique<Trigger3DTracker>()) {}
Physics2D::~Physics2D() = default;

Physics2D& Physics2D::get() {
  static Physics2D s;
  return s;
}

size_t Physics2D::bodyCount() const {
  return world_->size();
}

void Physics2D::reset() {
  world_ = std::make_unique<ContactWorld>();
  triggers3d_ = std::make_unique<Trigger3DTracker>();
  entries_.clear();
  index_.clear();
}

void Physics2D::run(float) {
  SceneManager& sm = SceneManager::get();
  const Scene* scenes[2] = {sm.currentOrNull(), &sm.survivors()};
  // Without a current scene the span starts at the survivors, so collect never meets the null
  // slot.
  stepScenes(scenes[0] ? std::span<const Scene* const>(scenes) : std::span<const Scene* const>(scenes + 1, 1));
}

void Physics2D::collect(const Scene& scene, uint32_t& sequence) {
  auto visit = [&](Object& o) {
    for (const auto& comp : o.components()) {
      auto* c = as<Collider2D>(comp.get());
      if (!c || c->removed() || !c->enabled()) continue;
      const Pose pose = o.worldPose();
      ContactWorld::Shape shape;
      if (!shapeOf(*c, pose, shape)) continue;
      const uint64_t key = handleKey(c->handle());
      world_->place(key, {pose.position.x, pose.position.y}, pose.rotation, shape);
      // Added before the entry, so entries_.size() is the index that entry is about to take. An
      // index stays right when entries_ reallocates.
      index_.emplace_back(key, entries_.size());
      entries_.push_back(Entry{Ref<Collider2D>(c), Ref<Object>(o), sequence++, c->trigger});
    }
  };
  for (const auto& root : scene.roots()) walkActive(*root, visit);
}

void Physics2D::stepScenes(std::span<const Scene* const> scenes) {
  entries_.clear();
  index_.clear();
  world_->beginPlacing();
  uint32_t sequence = 0;
  for (const Scene* s : scenes) collect(*s, sequence);
  // Must wait until every scene is placed, or bodies of a scene still to come would count as gone.
  world_->sweepUnplaced();
  std::sort(index_.begin(), index_.end());
  dispatch(world_->step());
  triggers3d_->step(scenes);
}

void Physics2D::dispatch(const std::vector<std::pair<uint64_t, uint64_t>>& begun) {
  auto find = [&](uint64_t key) -> const Entry* {
    // Zero is the lowest second value, so the search lands on the key's first pair.
    auto it = std::lower_bound(index_.begin(), index_.end(), std::make_pair(key, size_t{0}));
    return it != index_.end() && it->first == key ? &entries_[it->second] : nullptr;
  };
  std::vector<Contact>& contacts = contacts_;
  contacts.clear();
  for (const auto& [ka, kb] : begun) {
    const Entry* a = find(ka);
    const Entry* b = find(kb);
    if (!a || !b || a->object == b->object) continue;
    if (b->sequence < a->sequence) std::swap(a, b);
    // These pointers aim into entries_, so handlers must not call stepScenes or reset while
    // contacts are being delivered.
    contacts.push_back({a, b});
  }
  std::sort(contacts.begin(), contacts.end(), [](const Contact& x, const Contact& y) {
    return x.first->sequence != y.first->sequence ? x.first->sequence < y.first->sequence
                                                  : x.second->sequence < y.second->sequence;
  });
  for (const Contact& c : contacts) {
    const bool trigger = c.first->trigger || c.second->trigger;
    Object* a = c.first->object.get();
    Object* b = c.second->object.get();
    if (!a || !b) continue;
    if (trigger) {
      deliver(*a, *b, "OnTriggerEnter2D", [](Component& comp, Object& other) { comp.OnTriggerEnter2D(other); });
      // The first object's handlers may have destroyed either one, so both handles are resolved
      // again before the second is told.
      if ((b = c.second->object.get()) && (a = c.first->object.get())) {
        deliver(*b, *a, "OnTriggerEnter2D", [](Component& comp, Object& other) { comp.OnTriggerEnter2D(other); });
      }
    } else {
      deliver(*a, *b, "OnCollisionEnter2D", [](Component& comp, Object& other) { comp.OnCollisionEnter2D(other); });
      if ((b = c.second->object.get()) && (a = c.first->object.get())) {
        deliver(*b, *a, "OnCollisionEnter2D", [](Component& comp, Object& other) { comp.OnCollisionEnter2D(other); });
      }
    }
  }
}

}  // namespace fb
