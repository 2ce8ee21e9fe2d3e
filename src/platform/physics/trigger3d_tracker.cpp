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
  for (const Scene* s : scenes) {
    for (const auto& root : s->roots()) walkActive(*root, visit);
  }
  now_.clear();
  begins_.clear();
  const bool anyTrigger = std::any_of(volumes_.begin(), volumes_.end(), [](const Volume& v) { return v.isTrigger; });
  if (anyTrigger) {
    sortEdges();
    sweep();
    for (const Candidate& c : candidates_) {
      const auto pair = std::make_pair(volumes_[c.trigger].key, volumes_[c.other].key);
      now_.push_back(pair);
      if (!std::binary_search(overlapping_.begin(), overlapping_.end(), pair)) begins_.push_back(c);
    }
  }
  std::sort(now_.begin(), now_.end());
  overlapping_.swap(now_);
  for (const Candidate& bg : begins_) {
    Object* a = volumes_[bg.trigger].object.get();
    Object* b = volumes_[bg.other].object.get();
    if (a && b) deliver(*a, *b);
    a = volumes_[bg.trigger].object.get();
    b = volumes_[bg.other].object.get();
    if (a && b) deliver(*b, *a);
  }
}

void Trigger3DTracker::sortEdges() {
  // The last step's order is nearly right when the same volumes moved a little: insertion
  // sort then costs about one pass. A different set of volumes is sorted afresh.
  const size_t n = volumes_.size();
  bool fresh = edges_.size() != n;
  if (!fresh) {
    for (Edge& e : edges_) e.minX = volumes_[e.volume].min.x;
    size_t moves = 0;
    for (size_t i = 1; i < n && !fresh; ++i) {
      const Edge e = edges_[i];
      size_t j = i;
      for (; j > 0 && edges_[j - 1].minX > e.minX; --j) edges_[j] = edges_[j - 1];
      edges_[j] = e;
      moves += i - j;
      fresh = moves > 4 * n;  // far from sorted: give up and sort
    }
  }
  if (!fresh) return;
  edges_.clear();
  for (uint32_t i = 0; i < n; ++i) edges_.push_back({volumes_[i].min.x, i});
  std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.minX < b.minX; });
}

void Trigger3DTracker::sweep() {
  // Volumes enter in order of their left edges; each one is tested only against the
  // volumes still open at its left edge (their right edge not passed yet) that can make a
  // pair with it: an entering trigger against open triggers and others, an entering
  // other against open triggers. Closed volumes are dropped from the open lists as the
  // lists are walked, so each leaves them once.
  candidates_.clear();
  openTriggers_.clear();
  openOthers_.clear();
  auto test = [this](uint32_t i, uint32_t j) {
    const Volume& a = volumes_[i];
    const Volume& b = volumes_[j];
    if (a.object == b.object || !overlaps(a.min, a.max, b.min, b.max)) return;
    // A trigger comes first in its pair; of two triggers, the earlier in hierarchy order.
    if (a.isTrigger && (!b.isTrigger || i < j)) {
      candidates_.push_back({i, j});
    } else {
      candidates_.push_back({j, i});
    }
  };
  auto walkOpen = [this, &test](std::vector<uint32_t>& open, uint32_t entering, float left) {
    size_t kept = 0;
    for (uint32_t j : open) {
      if (volumes_[j].max.x < left) continue;  // closed for good: left edges only grow
      open[kept++] = j;
      test(entering, j);
    }
    open.resize(kept);
  };
  for (const Edge& e : edges_) {
    const uint32_t i = e.volume;
    walkOpen(openTriggers_, i, e.minX);
    if (volumes_[i].isTrigger) {
      walkOpen(openOthers_, i, e.minX);
      openTriggers_.push_back(i);
    } else {
      openOthers_.push_back(i);
    }
  }
  // Pairs are reported in hierarchy order: by trigger, then by the other volume.
  std::sort(candidates_.begin(), candidates_.end());
}

}  // namespace fb
