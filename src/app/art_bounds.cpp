#include "app/art_bounds.hpp"

#include <cstdio>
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

}  // namespace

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
