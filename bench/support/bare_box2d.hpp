#pragma once
// The floor the contact world is measured against: a bare Box2D world of the same bodies,
// dynamic, without gravity, never sleeping, one sensor fixture each, moved by SetTransform
// and stepped with Step(1/60, 1, 1) (its solver and per-island profiling timers included).
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "platform/box2d/contact_world.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"

namespace fb::bench {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

struct BareBody {
  Vec2 position;
  float degrees = 0;
  ContactWorld::Shape shape;
  const Object* object = nullptr;  // the scene object it was read from (while that scene lives)
};

/// The enabled colliders of the scene's active objects where they stand now, in hierarchy
/// order, with the world size their object's scale gives them.
inline std::vector<BareBody> sceneBodies(Scene& scene) {
  std::vector<BareBody> at;
  scene.visit([&](Object& o) {
    const auto* c = o.get<Collider2D>();
    if (!c || !c->enabled() || !o.activeInHierarchy()) return true;
    const Vec3 centre = c->worldCenter();
    const Vec3 scale = o.lossyScale();
    ContactWorld::Shape shape;
    shape.circle = c->shape == Collider2D::Shape::Circle;
    shape.radius = c->radius * std::fabs(scale.x);
    shape.halfExtents = {0.5f * c->size.x * std::fabs(scale.x), 0.5f * c->size.y * std::fabs(scale.y)};
    at.push_back({{centre.x, centre.y}, o.rotation(), shape, &o});
    return true;
  });
  return at;
}

class BareWorld {
 public:
  explicit BareWorld(const std::vector<BareBody>& at) {
    for (const BareBody& b : at) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.gravityScale = 0;
      def.allowSleep = false;
      def.position.Set(b.position.x, b.position.y);
      def.angle = b.degrees * kDegToRad;
      b2Body* body = world_.CreateBody(&def);
      b2FixtureDef f;
      f.isSensor = true;
      b2PolygonShape box;
      b2CircleShape circle;
      if (b.shape.circle) {
        circle.m_radius = b.shape.radius;
        f.shape = &circle;
      } else {
        box.SetAsBox(b.shape.halfExtents.x, b.shape.halfExtents.y);
        f.shape = &box;
      }
      body->CreateFixture(&f);
      bodies_.push_back(body);
    }
  }

  void place(size_t i, Vec2 position, float degrees) {
    bodies_[i]->SetTransform(b2Vec2(position.x, position.y), degrees * kDegToRad);
  }
  void step() { world_.Step(1.0f / 60.0f, 1, 1); }
  /// Every body to where `at` has it, then one step.
  void step(const std::vector<BareBody>& at) {
    for (size_t i = 0; i < at.size(); ++i) place(i, at[i].position, at[i].degrees);
    step();
  }

 private:
  b2World world_{b2Vec2(0, 0)};
  std::vector<b2Body*> bodies_;
};

}  // namespace fb::bench
