#pragma once
// The Box2D side of 2D contacts, behind a Box2D-free interface. Every body is dynamic,
// gravity-free, never sleeps and carries one sensor fixture, so nothing is ever simulated
// or pushed: bodies are placed with SetTransform and Box2D only reports which shapes
// begin to touch. (Two kinematic bodies never make contacts in Box2D 2.4; a dynamic
// sensor body meets every kind.) A step only runs Box2D's broad phase and contact update,
// never its solver.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/math.hpp"

namespace fb {

class ContactWorld {
 public:
  using Key = uint64_t;  // the owner's stable key for one shape

  struct Shape {
    bool circle = false;
    Vec2 halfExtents{0.5f, 0.5f};  // box, world units, in the body's rotated frame
    float radius = 0.5f;           // circle, world units
    Vec2 center{0, 0};             // shape centre in the body's rotated frame, world units
    friend bool operator==(const Shape&, const Shape&) = default;
  };

  ContactWorld();
  ~ContactWorld();
  ContactWorld(const ContactWorld&) = delete;
  ContactWorld& operator=(const ContactWorld&) = delete;

  /// Creates the body of key, or moves it to position (world units) and angle (degrees);
  /// a changed shape replaces the fixture.
  void place(Key key, Vec2 position, float degrees, const Shape& shape);
  void remove(Key key);
  bool has(Key key) const;
  size_t size() const;
  /// Marks every body as unplaced; sweepUnplaced removes the ones not placed since.
  void beginPlacing();
  void sweepUnplaced();

  /// Finds new contacts among the bodies as placed. Returns the key pairs whose shapes
  /// began to touch in this step, each once, in Box2D's order.
  const std::vector<std::pair<Key, Key>>& step();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fb
