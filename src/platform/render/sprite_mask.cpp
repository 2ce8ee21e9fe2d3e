/*
 * Registers the mask component and refuses an outline that is absent, has too few or too many
 * corners, or is not convex.
 */
#include "platform/render/sprite_mask.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/registry.hpp"
#include "platform/render/convex_clip.hpp"

namespace fb {
namespace {

std::vector<FieldProblem> checkOutline(const nlohmann::json& fields, std::string_view, const ValidateContext&) {
  auto it = fields.find("outline");
  if (it == fields.end()) return {{"outline", "a mask needs its outline: [[x, y], ...], 3 to 16 corners"}};
  std::vector<Vec2> corners;
  // Each entry must already be a pair of numbers here, as these reads do not test for it.
  for (const auto& p : *it) corners.push_back({p[0].get<float>(), p[1].get<float>()});
  // The upper bound comes from ConvexClip but the messages spell out 16, so they must change
  // together.
  if (corners.size() < 3 || corners.size() > ConvexClip::kMaxWindowVertices)
    return {{"outline", "expected 3 to 16 corners, got " + std::to_string(corners.size())}};
  if (!ConvexClip::isConvex(corners))
    return {
        {"outline", "the corners must go round a convex shape in order (split a hollow shape into masks of its own)"}};
  return {};
}

}  // namespace

void SpriteMask::Describe(TypeBuilder<SpriteMask>& t) {
  t.field("outline", &SpriteMask::outline).range(-1e4, 1e4).check(checkOutline);
}

FB_REGISTER_COMPONENT(SpriteMask)

}  // namespace fb
