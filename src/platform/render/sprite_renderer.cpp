/*
 * Works out where a sprite's picture lies in the world and describes its fields for loading,
 * showing and copying. The image's size, the pivot and the object's pose give the drawn centre,
 * and bounds builds its box around that centre. Colour and alpha appear as two fields but write to
 * one Color, so each must leave the other's part alone.
 */
#include "platform/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/image_info.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// "color" and "alpha" share one Color, so they are registered by hand: a colour given
// without alpha keeps the alpha field's value whichever of the two is applied first.
FieldInfo colorField() {
  FieldInfo f;
  f.name = "color";
  f.kind = FieldTraits<Color>().kind();
  f.validate = [](const nlohmann::json& j, const ValidateContext& ctx) {
    return FieldTraits<Color>().validate(j, ctx);
  };
  f.assign = [](Component& c, const nlohmann::json& j, const BuildContext&) {
    auto& s = static_cast<SpriteRenderer&>(c);
    const float keptAlpha = s.color.a;
    jsonToColor(j, s.color);
    // Four array entries, or nine characters as in "#ff000080", carry an alpha. With alpha already
    // 0.5, "#ff0000" has seven characters, so the 0.5 is put back.
    const bool hasAlpha = j.is_array() ? j.size() == 4 : j.get<std::string>().size() == 9;
    if (!hasAlpha) s.color.a = keptAlpha;
  };
  f.show = [](const Component& c) { return FieldTraits<Color>().show(static_cast<const SpriteRenderer&>(c).color); };
  f.copy = [](const Component& from, Component& to) {
    static_cast<SpriteRenderer&>(to).color = static_cast<const SpriteRenderer&>(from).color;
  };
  return f;
}

FieldInfo alphaField() {
  FieldInfo f;
  f.name = "alpha";
  f.kind = "a number from 0 to 1";
  f.validate = [](const nlohmann::json& j, const ValidateContext&) -> std::string {
    // The type is tested first because get<float> throws on a string or an array.
    if (j.is_number() && j.get<float>() >= 0.0f && j.get<float>() <= 1.0f) return "";
    return "expected a number from 0 to 1, got " + describeJson(j);
  };
  f.assign = [](Component& c, const nlohmann::json& j, const BuildContext&) {
    static_cast<SpriteRenderer&>(c).color.a = j.get<float>();
  };
  f.show = [](const Component& c) { return showFloat(static_cast<const SpriteRenderer&>(c).color.a); };
  f.copy = [](const Component&, Component&) {};  // copied with "color"
  return f;
}

}  // namespace

Vec2 SpriteRenderer::imageSize() const {
  return imageWorldSize(sprite);
}

Vec3 SpriteRenderer::drawnCentre(const Pose& pose) const {
  // A centred pivot needs no offset, which also saves looking up the image's size.
  if (pivot.x == 0.5f && pivot.y == 0.5f) return pose.position;
  const Vec2 size = imageSize();
  // The offset leads from the pivot to the picture's middle: pivot x 0 on an image 2 units wide
  // gives +1, or -1 when flipped, since the picture is mirrored about its pivot.
  const float towardsMiddleX = (0.5f - pivot.x) * size.x;
  return pose.apply({flipX ? -towardsMiddleX : towardsMiddleX, (0.5f - pivot.y) * size.y, 0.0f});
}

Bounds SpriteRenderer::bounds() const {
  const Pose pose = object().worldPose();
  const Vec2 size = imageSize();
  const Vec3 centre = drawnCentre(pose);
  // Absolute values keep the extents positive when a negative scale mirrors the object, so the
  // box's minimum never passes its maximum.
  const float hw = 0.5f * size.x * std::fabs(pose.scale.x);
  const float hh = 0.5f * size.y * std::fabs(pose.scale.y);
  const float c = std::fabs(std::cos(pose.rotation * kDegToRad));
  const float s = std::fabs(std::sin(pose.rotation * kDegToRad));
  // Half extents of the rotated rectangle's axis-aligned box.
  const float ex = hw * c + hh * s;
  // For half sizes 2 and 1 turned by 90 degrees, c is about 0 and s is 1, so the extents swap to 1
  // and 2.
  const float ey = hw * s + hh * c;
  return Bounds{{centre.x - ex, centre.y - ey, centre.z}, {centre.x + ex, centre.y + ey, centre.z}};
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  // The pivot may lie outside the image: -4 to 5 is 4.5 image sizes either way from the middle.
  t.field("image", &SpriteRenderer::sprite)
      .field("flipX", &SpriteRenderer::flipX)
      .field("order", &SpriteRenderer::order)
      .field("pivot", &SpriteRenderer::pivot)
      .range(-4, 5)
      .field("maskedBy", &SpriteRenderer::maskedBy)
      .custom(colorField())
      .custom(alphaField());
}

FB_REGISTER_COMPONENT(SpriteRenderer)

}  // namespace fb
