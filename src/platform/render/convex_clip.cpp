/*
 * Cuts a textured polygon down to a convex window by passing it through one window edge after
 * another. The window's winding is settled first, then two local polygons swap roles so that each
 * edge's result feeds the next. The output gets corners only if at least three survive the last
 * cut.
 */
#include "platform/render/convex_clip.hpp"

#include <cmath>

namespace fb::ConvexClip {
namespace {

float cross(Vec2 a, Vec2 b, Vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

ClipVertex between(const ClipVertex& a, const ClipVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

// Keeps the part of in on the inner side of edge a -> b (side: +1 left, -1 right).
void clipByEdge(const ClipPolygon& in, Vec2 a, Vec2 b, float side, ClipPolygon& out) {
  out.clear();
  const auto v = in.vertices();
  for (size_t i = 0; i < v.size(); ++i) {
    const ClipVertex& cur = v[i];
    const ClipVertex& next = v[(i + 1) % v.size()];
    const float dc = side * cross(a, b, cur.position);
    const float dn = side * cross(a, b, next.position);
    if (dc >= 0) out.push(cur);
    // The signs differ here, so dc - dn is never zero. With dc = 3 and dn = -1 the cut lies at t =
    // 0.75 from cur.
    if ((dc >= 0) != (dn >= 0)) out.push(between(cur, next, dc / (dc - dn)));
  }
}

}  // namespace

float signedArea2(std::span<const Vec2> polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

bool isConvex(std::span<const Vec2> polygon) {
  if (polygon.size() < 3) return false;
  const float area = signedArea2(polygon);
  // Written as a negated comparison so that a NaN area is rejected too.
  if (!(std::fabs(area) > 1e-9f)) return false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()], c = polygon[(i + 2) % polygon.size()];
    // Every turn goes the way the whole outline winds (a straight run is allowed).
    if (cross(a, b, c) * area < 0) return false;
  }
  return true;
}

void clip(std::span<const ClipVertex> subject, std::span<const Vec2> window, ClipPolygon& out) {
  out.clear();
  if (subject.size() < 3 || window.size() < 3 || window.size() > kMaxWindowVertices) return;
  // A clockwise window has its inside on the right of each edge; the flipped sign keeps inside
  // distances non-negative.
  const float side = signedArea2(window) >= 0 ? 1.0f : -1.0f;
  ClipPolygon a, b;
  for (const ClipVertex& v : subject) a.push(v);
  ClipPolygon* in = &a;
  ClipPolygon* next = &b;
  for (size_t i = 0; i < window.size() && in->size() >= 3; ++i) {
    clipByEdge(*in, window[i], window[(i + 1) % window.size()], side, *next);
    std::swap(in, next);
  }
  if (in->size() < 3) return;
  for (const ClipVertex& v : in->vertices()) out.push(v);
}

}  // namespace fb::ConvexClip
