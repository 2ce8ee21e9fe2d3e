#include "platform/box2d/contact_world.hpp"

#include <box2d/box2d.h>

#include <cmath>
#include <unordered_map>

namespace fb {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

struct ContactWorld::Impl : b2ContactListener {
  struct Entry {
    b2Body* body = nullptr;
    Shape shape;
    bool placed = false;
  };

  b2World world{b2Vec2(0.0f, 0.0f)};
  std::unordered_map<Key, Entry> bodies;
  std::vector<std::pair<Key, Key>> begun;

  Impl() { world.SetContactListener(this); }

  void BeginContact(b2Contact* contact) override {
    const Key a = contact->GetFixtureA()->GetUserData().pointer;
    const Key b = contact->GetFixtureB()->GetUserData().pointer;
    begun.emplace_back(a, b);
  }

  // Changes a fixture's shape where it is, so contacts it already has go on without
  // ending and beginning again (a pulsing or growing collider); Box2D refreshes the
  // broad-phase box at the next SetTransform.
  static void reshape(b2Fixture* fixture, const Shape& shape) {
    if (shape.circle) {
      auto* circle = static_cast<b2CircleShape*>(fixture->GetShape());
      circle->m_p.Set(shape.center.x, shape.center.y);
      circle->m_radius = shape.radius;
    } else {
      static_cast<b2PolygonShape*>(fixture->GetShape())
          ->SetAsBox(shape.halfExtents.x, shape.halfExtents.y, b2Vec2(shape.center.x, shape.center.y), 0.0f);
    }
  }

  static void attachFixture(b2Body* body, Key key, const Shape& shape) {
    b2FixtureDef def;
    def.isSensor = true;
    def.userData.pointer = static_cast<uintptr_t>(key);
    b2PolygonShape box;
    b2CircleShape circle;
    if (shape.circle) {
      circle.m_p.Set(shape.center.x, shape.center.y);
      circle.m_radius = shape.radius;
      def.shape = &circle;
    } else {
      box.SetAsBox(shape.halfExtents.x, shape.halfExtents.y, b2Vec2(shape.center.x, shape.center.y), 0.0f);
      def.shape = &box;
    }
    body->CreateFixture(&def);
  }
};

ContactWorld::ContactWorld() : impl_(std::make_unique<Impl>()) {}
ContactWorld::~ContactWorld() = default;

void ContactWorld::place(Key key, Vec2 position, float degrees, const Shape& shape) {
  auto [it, inserted] = impl_->bodies.try_emplace(key);
  Impl::Entry& e = it->second;
  e.placed = true;
  const b2Vec2 p(position.x, position.y);
  const float angle = degrees * kDegToRad;
  if (inserted) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0.0f;
    def.allowSleep = false;  // a sleeping pair is never tested again
    def.position = p;
    def.angle = angle;
    e.body = impl_->world.CreateBody(&def);
    e.shape = shape;
    Impl::attachFixture(e.body, key, shape);
    return;
  }
  bool reshaped = false;
  if (!(e.shape == shape)) {
    if (e.shape.circle == shape.circle) {
      Impl::reshape(e.body->GetFixtureList(), shape);
      reshaped = true;
    } else {
      e.body->DestroyFixture(e.body->GetFixtureList());
      Impl::attachFixture(e.body, key, shape);
    }
    e.shape = shape;
  }
  const b2Transform& t = e.body->GetTransform();
  if (reshaped || t.p.x != p.x || t.p.y != p.y || std::fabs(e.body->GetAngle() - angle) > 0.0f) {
    e.body->SetTransform(p, angle);
  }
}

void ContactWorld::remove(Key key) {
  auto it = impl_->bodies.find(key);
  if (it == impl_->bodies.end()) return;
  impl_->world.DestroyBody(it->second.body);
  impl_->bodies.erase(it);
}

bool ContactWorld::has(Key key) const {
  return impl_->bodies.count(key) != 0;
}

size_t ContactWorld::size() const {
  return impl_->bodies.size();
}

void ContactWorld::beginPlacing() {
  for (auto& [key, e] : impl_->bodies) e.placed = false;
}

void ContactWorld::sweepUnplaced() {
  for (auto it = impl_->bodies.begin(); it != impl_->bodies.end();) {
    if (!it->second.placed) {
      impl_->world.DestroyBody(it->second.body);
      it = impl_->bodies.erase(it);
    } else {
      ++it;
    }
  }
}

const std::vector<std::pair<ContactWorld::Key, ContactWorld::Key>>& ContactWorld::step() {
  impl_->begun.clear();
  // Nothing moves by itself, so the two parts of a world step that matter are run alone:
  // pairs whose boxes began to overlap since the last step become contacts, then every
  // contact is tested and reports whether it began to touch. A full b2World::Step would add
  // the solver, which makes every body its own island and reads a profiling timer for
  // each. The manager is only reached as const; these two calls are its public interface.
  auto& contacts = const_cast<b2ContactManager&>(impl_->world.GetContactManager());
  contacts.FindNewContacts();
  contacts.Collide();
  return impl_->begun;
}

}  // namespace fb
