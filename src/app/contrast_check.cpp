/*
 * Turns scene descriptions into report lines about labels that are hard to read. Each scene that
 * passes the first test is built, its labels are gathered with their world positions, and each
 * label is then judged against the whole list, so gathering must finish first. Repeated lines are
 * dropped at the end, across all scenes.
 */
#include "app/contrast_check.hpp"

#include <cmath>
#include <cstdio>
#include <set>

#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/contrast.hpp"
#include "platform/render/text_label.hpp"

namespace fb {
namespace {

// Borrows both pointers, so the description list and the built scene must outlive it.
struct Found {
  const ObjectDesc* desc;
  const TextLabel* label;
  Vec3 position;
};

void gather(const std::vector<ObjectDesc>& list, const Scene& scene, std::vector<Found>& out) {
  for (const auto& d : list) {
    const Object* o = scene.findPath(d.path);
    if (const TextLabel* label = o ? o->get<TextLabel>() : nullptr) out.push_back({&d, label, o->worldPose().position});
    gather(d.children, scene, out);
  }
}

// Another label of the same text drawn over this one, less than a letter size away.
bool isShadow(const Found& f, const std::vector<Found>& all) {
  for (const Found& other : all) {
    // The strict order test means two labels of equal order never count as each other's shadow.
    // With size 0.5 and an offset of 0.03 by 0.04 the distance is 0.05, so the lower label is one.
    if (&other == &f || other.label->value != f.label->value || other.label->order <= f.label->order) continue;
    const float dx = other.position.x - f.position.x, dy = other.position.y - f.position.y;
    if (std::hypot(dx, dy) < f.label->size) return true;
  }
  return false;
}

std::string ratioText(float r) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f:1", r);
  return text;
}

void checkScene(const LoadResult& scene, std::vector<std::string>& out) {
  if (!scene.ok() || scene.buildIndex < 0) return;
  const std::unique_ptr<Scene> built = buildScene(scene);
  std::vector<Found> labels;
  gather(scene.roots, *built, labels);
  for (const Found& f : labels) {
    const TextLabel& t = *f.label;
    if (t.color.a <= 0 || isShadow(f, labels)) continue;
    const std::string where = f.desc->file + ": " + f.desc->path + ": text \"" + t.value + "\": ";
    if (t.outlineShare() <= 0) {
      out.push_back(where + "outline: none; a text over the scene's pictures needs one (\"outline\": [r, g, b, a])");
      continue;
    }
    const float ratio = Contrast::ratio(t.color, t.outline);
    const float needed = Contrast::needed(t.size);
    if (ratio < needed) {
      out.push_back(where + "outline: its fill against its outline is " + ratioText(ratio) + ", under the " +
                    ratioText(needed) + " a text of size " + std::to_string(t.size).substr(0, 4) + " needs");
    }
  }
}

}  // namespace

std::vector<std::string> contrastProblems(const std::vector<LoadResult>& scenes) {
  std::vector<std::string> out;
  for (const LoadResult& scene : scenes) checkScene(scene, out);
  std::set<std::string> seen;
  // insert() gives false for a line already in the set, so one copy stays and the repeats go.
  std::erase_if(out, [&](const std::string& line) { return !seen.insert(line).second; });
  return out;
}

}  // namespace fb
