/*
 * Describes colliders to scene files and answers whether a world point hits a 2D one. Box and
 * circle are separate scene entries that write the same shape field, so whichever is assigned last
 * decides the shape, and only the active one shows a value. The hit test reads the object's world
 * pose on each call, so it follows movement without any cached state.
 */
#include "platform/physics/collider2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {
namespace {

// "box": [w, h] and "circle": r pick the shape as well as its size, so they are
// registered by hand.
FieldInfo boxField() {
  FieldInfo f;
  f.name = "box";
  f.kind = FieldTraits<Vec2>().kind();
  f.validate = [](const nlohmann::json& j, const ValidateContext& ctx) { return FieldTraits<Vec2>().validate(j, ctx); };
  f.assign = [](Component& c, const nlohmann::json& j, const BuildContext& ctx) {
    auto& col = static_cast<Collider2D&>(c);
    FieldTraits<Vec2>().assign(col.size, j, ctx);
    col.shape = Collider2D::Shape::Box;
  };
  f.show = [](const Component& c) {
    const auto& col = static_cast<const Collider2D&>(c);
    return col.shape == Collider2D::Shape::Box ? FieldTraits<Vec2>().show(col.size) : std::string();
  };
  // Copies radius and shape along with size, because a circle is copied through this entry as
  // well.
  f.copy = [](const Component& from, Component& to) {
    auto& a = static_cast<const Collider2D&>(from);
    auto& b = static_cast<Collider2D&>(to);
    b.shape = a.shape;
    b.size = a.size;
    b.radius = a.radius;
  };
  return f;
}

FieldInfo circleField() {
  FieldInfo f;
  f.name = "circle";
  f.kind = "a radius in world units";
  f.validate = [](const nlohmann::json& j, const ValidateContext&) -> std::string {
    // The type test comes first, since get<float> throws on a non-number such as a string.
    if (isFieldNumber(j) && j.get<float>() > 0.0f) return "";
    return "expected a radius above 0, got " + describeJson(j);
  };
  f.assign = [](Component& c, const nlohmann::json& j, const BuildContext&) {
    auto& col = static_cast<Collider2D&>(c);
    col.radius = j.get<float>();
    col.shape = Collider2D::Shape::Circle;
  };
  f.show = [](const Component& c) {
    const auto& col = static_cast<const Collider2D&>(c);
    return col.shape == Collider2D::Shape::Circle ? showFloat(col.radius) : std::string();
  };
  f.copy = [](const Component&, Component&) {};  // copied with "box"
  return f;
}

constexpr float kDegenerate = 1e-6f;

}  // namespace

Vec3 Collider2D::worldCenter() const {
  return object().toWorld({offset.x, offset.y, 0.0f});
}

bool Collider2D::contains(Vec3 world) const {
  const Pose pose = object().worldPose();
  // A collapsed axis leaves no area to hit, and unapply could not invert the scale.
  if (std::fabs(pose.scale.x) < kDegenerate || std::fabs(pose.scale.y) < kDegenerate) return false;
  if (shape == Shape::Circle) {
    const Vec3 c = pose.apply({offset.x, offset.y, 0.0f});
    // A circle stays round under uneven scale by taking the larger factor: radius 0.5 at scale (2,
    // -3) reaches 1.5.
    const float r = radius * std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
    const float dx = world.x - c.x;
    const float dy = world.y - c.y;
    return dx * dx + dy * dy <= r * r;
  }
  // Testing in local space covers rotation and scale at once, and passing the object's own z
  // ignores the point's depth. With size.x 2 and offset.x 1, local x from 0 to 2 is inside, edges
  // included.
  const Vec3 local = pose.unapply({world.x, world.y, pose.position.z});
  return std::fabs(local.x - offset.x) <= size.x * 0.5f && std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
  // "box" and "circle" both set the shape, so they are written by hand.
  t.custom(boxField())
      .above(0, kMaxFieldNumber)
      .custom(circleField())
      .field("trigger", &Collider2D::trigger)
      .field("offset", &Collider2D::offset);
}

void BoxTrigger3D::Describe(TypeBuilder<BoxTrigger3D>& t) {
  t.field("size", &BoxTrigger3D::size).range(0, kMaxFieldNumber).field("offset", &BoxTrigger3D::offset);
}

FB_REGISTER_COMPONENT(Collider2D)
FB_REGISTER_COMPONENT(BoxTrigger3D)

}  // namespace fb
