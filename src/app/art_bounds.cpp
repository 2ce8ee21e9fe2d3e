#include "app/art_bounds.hpp"

#include <cstdio>
#include <optional>
#include <set>

#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/button.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

// A thousandth of a world unit is under a pixel at every window size the game runs at.
constexpr float kSlack = 0.001f;

// Paths that object-reference fields (single or in lists) of the scene's components hold.
void collectReferences(const std::vector<ObjectDesc>& list, std::set<std::string>& out) {
  for (const auto& d : list) {
    for (const auto& c : d.components) {
      const TypeInfo* info = Registry::get().find(c.type);
      if (!info) continue;
      for (const auto& [name, value] : c.fields.items()) {
        const FieldInfo* f = info->field(name);
        if (!f || f->kind.find("object") == std::string::npos) continue;
        if (value.is_string()) out.insert(value.get<std::string>());
        if (value.is_array()) {
          for (const auto& v : value) {
            if (v.is_string()) out.insert(v.get<std::string>());
          }
        }
      }
    }
    collectReferences(d.children, out);
  }
}

std::string describe(const Bounds& b) {
  char text[160];
  std::snprintf(text, sizeof text, "x %.2f..%.2f, y %.2f..%.2f", b.min.x, b.max.x, b.min.y, b.max.y);
  return text;
}

// A backdrop (background, dim) spans the whole view in one direction and may bleed past it.
bool backdrop(const Bounds& b) {
  return (b.min.x <= -Camera::kHalfWidth && b.max.x >= Camera::kHalfWidth) ||
         (b.min.y <= -Camera::kHalfHeight && b.max.y >= Camera::kHalfHeight);
}

void checkTree(const std::vector<ObjectDesc>& list, const Scene& scene, const std::set<std::string>& named,
               std::vector<std::string>& out) {
  for (const auto& d : list) {
    const Object* o = scene.findPath(d.path);
    const SpriteRenderer* sprite = o ? o->get<SpriteRenderer>() : nullptr;
    const bool pressable = o && (o->get<Collider2D>() || o->get<Button>());
    if (sprite && (pressable || named.count(d.path))) {
      const Bounds b = sprite->bounds();
      if (Camera::overlapsView(b) && !backdrop(b) && !Camera::holdsInView(b, kSlack)) {
        out.push_back(d.file + ": " + d.path + ": sprite: " + describe(b) +
                      " crosses the edge of the 9:16 view (x -2.81..2.81, y -5..5)");
      }
    }
    checkTree(d.children, scene, named, out);
  }
}

// The widest and the tallest window a backdrop covers, as half extents in world units.
constexpr float kWideHalfWidth = Camera::kHalfHeight * 16.0f / 9.0f;  // 16:9, about 8.89
constexpr float kTallHalfHeight = Camera::kHalfWidth * 21.0f / 9.0f;  // 9:21, 6.5625

std::string fixed2(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// Whether a picture reaching [low, high] on one axis (the view's half extent viewHalf)
// goes on to windowHalf on each side of the view it reaches; otherwise the nearer edge it
// stops at.
std::optional<float> shortEdge(float low, float high, float viewHalf, float windowHalf) {
  if (low <= -viewHalf + kSlack && low > -windowHalf + kSlack) return low;
  if (high >= viewHalf - kSlack && high < windowHalf - kSlack) return high;
  return std::nullopt;
}

bool fillsView(const Bounds& b) {
  return b.min.x <= -Camera::kHalfWidth + kSlack && b.max.x >= Camera::kHalfWidth - kSlack &&
         b.min.y <= -Camera::kHalfHeight + kSlack && b.max.y >= Camera::kHalfHeight - kSlack;
}

void checkBackdrops(const std::vector<ObjectDesc>& list, const Scene& scene, bool& fills,
                    std::vector<std::string>& out) {
  for (const auto& d : list) {
    const Object* o = scene.findPath(d.path);
    const SpriteRenderer* sprite = o && o->backdrop() ? o->get<SpriteRenderer>() : nullptr;
    const Bounds b = sprite ? sprite->bounds() : Bounds{};
    if (sprite && (b.max.x <= b.min.x || b.max.y <= b.min.y)) {
      // A picture that cannot be read has no size: the asset check names it, and a second
      // line saying the scene has no backdrop would send the reader the wrong way.
      fills = true;
    } else if (sprite) {
      fills = fills || fillsView(b);
      const std::string at = d.file + ": " + d.path + ": ";
      if (auto x = shortEdge(b.min.x, b.max.x, Camera::kHalfWidth, kWideHalfWidth)) {
        out.push_back(at + "the backdrop must cover a 16:9 window (x from -" + fixed2(kWideHalfWidth) + " to " +
                      fixed2(kWideHalfWidth) + "), its picture reaches x " + fixed2(*x));
      }
      if (auto y = shortEdge(b.min.y, b.max.y, Camera::kHalfHeight, kTallHalfHeight)) {
        out.push_back(at + "the backdrop must cover a 9:21 window (y from -" + fixed2(kTallHalfHeight) + " to " +
                      fixed2(kTallHalfHeight) + "), its picture reaches y " + fixed2(*y));
      }
    }
    checkBackdrops(d.children, scene, fills, out);
  }
}

}  // namespace

std::vector<std::string> backdropProblems(const LoadResult& result) {
  std::vector<std::string> out;
  if (!result.ok()) return out;
  const std::unique_ptr<Scene> scene = buildScene(result);
  bool fills = false;
  checkBackdrops(result.roots, *scene, fills, out);
  if (!fills) {
    out.push_back("scenes/" + result.sceneName +
                  ".json: (scene): no backdrop: the object whose picture fills the view must be marked "
                  "\"backdrop\": true");
  }
  return out;
}

std::vector<std::string> artBoundsProblems(const LoadResult& result) {
  std::vector<std::string> out;
  if (!result.ok()) return out;
  std::set<std::string> named;
  collectReferences(result.roots, named);
  const std::unique_ptr<Scene> scene = buildScene(result);
  checkTree(result.roots, *scene, named, out);
  return out;
}

}  // namespace fb
