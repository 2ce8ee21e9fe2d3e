#include "platform/physics/trigger3d_tracker.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.hpp"
#include "platform/physics/active_walk.hpp"
#include "platform/physics/collider2d.hpp"

namespace fb {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;



// World box of a rectangle of half extents h centred at local c, under a pose.
void flatBox(const Pose& pose, Vec2 c, Vec2 h, Vec3& min, Vec3& max) {
  const Vec3 centre = pose.apply({c.x, c.y, 0.0f});
  const float hx = h.x * std::fabs(pose.scale.x);
  const float hy = h.y * std::fabs(pose.scale.y);
  const float cs = std::fabs(std::cos(pose.rotation * kDegToRad));
  const float sn = std::fabs(std::sin(pose.rotation * kDegToRad));
  const Vec3 e{hx * cs + hy * sn, hx * sn + hy * cs, 0.0f};
  min = centre - e;
  max = centre + e;
}

bool overlaps(const Vec3& amin, const Vec3& amax, const Vec3& bmin, const Vec3& bmax) {
  return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y && amin.z <= bmax.z &&
         bmin.z <= amax.z;
}

void deliver(Object& target, Object& other) {
  const size_t n = target.components().size();
  for (size_t i = 0; i < n && i < target.components().size(); ++i) {
    Component& c = *target.components()[i];
    if (!c.removed()) c.guard("OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
  }
}

}  // namespace

void Trigger3DTracker::step(std::span<const Scene* const> scenes) {
  volumes_.clear();
  auto visit = [&](Object& o) {
    for (const auto& comp : o.components()) {
      if (comp->removed() || !comp->enabled()) continue;
      auto* t = as<BoxTrigger3D>(comp.get());
      auto* c = t ? nullptr : as<Collider2D>(comp.get());
      if (!t && !c) continue;
      const Pose pose = o.worldPose();
      if (t) {
        // The box turns with the object only in its size; it stays axis-aligned.
        const Vec3 centre = pose.apply(t->offset);
        const Vec3 half = 0.5f * Vec3{std::fabs(t->size.x * pose.scale.x), std::fabs(t->size.y * pose.scale.y),
                                      std::fabs(t->size.z * pose.scale.z)};
        volumes_.push_back({Ref<Object>(o), handleKey(t->handle()), centre - half, centre + half, true});
      } else {
        Volume v{Ref<Object>(o), handleKey(c->handle()), {}, {}, false};
        if (c->shape == Collider2D::Shape::Circle) {
          const float r = c->radius;
          flatBox(pose, c->offset, {r, r}, v.min, v.max);
        } else {
          flatBox(pose, c->offset, 0.5f * c->size, v.min, v.max);
        }
        volumes_.push_back(v);
      }
    }
  };
  bool anyTrigger = false;
  for (const Scene* s : scenes) {
    for (const auto& root : s->roots()) walkActive(*root, visit);
  }
  for (const Volume& v : volumes_) anyTrigger = anyTrigger || v.isTrigger;
  now_.clear();
  struct Begin {
    size_t a, b;
  };
  std::vector<Begin> begins;
  if (anyTrigger) {
    for (size_t i = 0; i < volumes_.size(); ++i) {
      const Volume& a = volumes_[i];
      if (!a.isTrigger) continue;
      for (size_t j = 0; j < volumes_.size(); ++j) {
        const Volume& b = volumes_[j];
        if (i == j || a.object == b.object) continue;
        if (b.isTrigger && j < i) continue;  // a pair of triggers counts once
        if (!overlaps(a.min, a.max, b.min, b.max)) continue;
        const auto pair = std::make_pair(a.key, b.key);
        now_.push_back(pair);
        if (!std::binary_search(overlapping_.begin(), overlapping_.end(), pair)) begins.push_back({i, j});
      }
    }
  }
  std::sort(now_.begin(), now_.end());
  overlapping_.swap(now_);
  for (const Begin& bg : begins) {
    Object* a = volumes_[bg.a].object.get();
    Object* b = volumes_[bg.b].object.get();
    if (a && b) deliver(*a, *b);
    a = volumes_[bg.a].object.get();
    b = volumes_[bg.b].object.get();
    if (a && b) deliver(*b, *a);
  }
}

}  // namespace fb
