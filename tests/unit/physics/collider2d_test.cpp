/*
 * Checks the 2D collider: which points lie inside its shape, where its centre falls in the world,
 * how scene fields configure it and whether an instantiated copy keeps its settings. The geometry
 * tests pose an object by position, rotation and scale and then query the collider in world
 * coordinates, so they cover the transform together with the shape. The loading tests pass small
 * JSON fragments through the scene reader and look at the resulting component or at the refusal.
 */
#include "platform/physics/collider2d.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/core/scene_loader.hpp"
#include "support/one_object_scene.hpp"
#include "support/pose.hpp"

namespace fb {
namespace {

TEST(Collider2D, ContainsFollowsTheWorldShape) {
  struct Case {
    const char* what;
    bool circle;
    Vec2 size;
    float radius;
    Vec2 offset;
    Vec3 position;
    float rotation;
    Vec3 scale;
    Vec3 point;
    bool inside;
  };
  // Sizes are full extents: a 2 by 1 box reaches 1 along x and 0.5 along y, and a quarter turn
  // swaps the two, so y 0.9 is inside and x 0.9 is not. For the circle, (0.4, 0.4) gives 0.16 +
  // 0.16 = 0.32, more than the squared radius 0.25. Scaled by (2, 1), the radius becomes 1 on both
  // axes. A collider scaled to zero contains nothing, not even its own centre.
  const Case cases[] = {
      {"box centre", false, {2, 1}, 0, {0, 0}, {1, 1, 0}, 0, {1, 1, 1}, {1, 1, 0}, true},
      {"box edge x", false, {2, 1}, 0, {0, 0}, {0, 0, 0}, 0, {1, 1, 1}, {0.99f, 0, 0}, true},
      {"box outside y", false, {2, 1}, 0, {0, 0}, {0, 0, 0}, 0, {1, 1, 1}, {0, 0.51f, 0}, false},
      {"box turned 90", false, {2, 1}, 0, {0, 0}, {0, 0, 0}, 90, {1, 1, 1}, {0, 0.9f, 0}, true},
      {"box turned 90, old long side", false, {2, 1}, 0, {0, 0}, {0, 0, 0}, 90, {1, 1, 1}, {0.9f, 0, 0}, false},
      {"box scaled", false, {1, 1}, 0, {0, 0}, {0, 0, 0}, 0, {3, 1, 1}, {1.4f, 0, 0}, true},
      {"box offset", false, {1, 1}, 0, {2, 0}, {0, 0, 0}, 0, {1, 1, 1}, {2.4f, 0, 0}, true},
      {"box offset turns with it", false, {1, 1}, 0, {2, 0}, {0, 0, 0}, 90, {1, 1, 1}, {0, 2, 0}, true},
      {"circle inside", true, {}, 0.5f, {0, 0}, {1, 0, 0}, 0, {1, 1, 1}, {1.3f, 0.3f, 0}, true},
      {"circle corner outside", true, {}, 0.5f, {0, 0}, {0, 0, 0}, 0, {1, 1, 1}, {0.4f, 0.4f, 0}, false},
      {"circle scaled by its larger axis", true, {}, 0.5f, {0, 0}, {0, 0, 0}, 0, {2, 1, 1}, {0, 0.9f, 0}, true},
      {"scaled to nothing", false, {1, 1}, 0, {0, 0}, {0, 0, 0}, 0, {0, 0, 0}, {0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    Scene scene("s", -1);
    Object& o = test::posed(scene.create("o"), c.position, c.rotation, c.scale);
    auto& col = o.add<Collider2D>();
    col.shape = c.circle ? Collider2D::Shape::Circle : Collider2D::Shape::Box;
    col.size = c.size;
    col.radius = c.radius;
    col.offset = c.offset;
    EXPECT_EQ(col.contains(c.point), c.inside) << c.what;
  }
}

TEST(Collider2D, WorldCenterIsTheOffsetThroughTheTransform) {
  Scene scene("s", -1);
  Object& o = test::posed(scene.create("o"), {1, 1, 0}, 90, {2, 2, 1});
  auto& col = o.add<Collider2D>();
  col.offset = {1, 0};
  // Scale applies first, then rotation, then position: (1, 0) becomes (2, 0), turns to (0, 2) and
  // lands on (1, 3).
  const Vec3 c = col.worldCenter();
  EXPECT_NEAR(c.x, 1.0f, 1e-5f);
  EXPECT_NEAR(c.y, 3.0f, 1e-5f);
}

TEST(Collider2D, SceneFieldsPickTheShape) {
  struct Case {
    const char* json;
    Collider2D::Shape shape;
    Vec2 size;
    float radius;
    bool trigger;
  };
  // Fields left out keep their defaults, a box of 1 by 1 and a radius of 0.5, so the last row is a
  // box although it names no shape.
  const Case cases[] = {
      {R"({"box": [2, 0.5]})", Collider2D::Shape::Box, {2, 0.5f}, 0.5f, false},
      {R"({"circle": 0.25, "trigger": true})", Collider2D::Shape::Circle, {1, 1}, 0.25f, true},
      {R"({"trigger": true, "offset": [0, 1]})", Collider2D::Shape::Box, {1, 1}, 0.5f, true},
  };
  for (const auto& c : cases) {
    auto loaded = test::loadOneComponent<Collider2D>("collider2d", c.json);
    const Collider2D* col = loaded.component;
    ASSERT_NE(col, nullptr) << loaded.error;
    EXPECT_EQ(col->shape, c.shape) << c.json;
    EXPECT_EQ(col->size, c.size) << c.json;
    EXPECT_FLOAT_EQ(col->radius, c.radius) << c.json;
    EXPECT_EQ(col->trigger, c.trigger) << c.json;
  }
  // A negative radius and a box given as a single number must fail the read instead of falling
  // back to a default.
  EXPECT_FALSE(test::readOneObject("collider2d", R"({"circle": -1})").ok());
  EXPECT_FALSE(test::readOneObject("collider2d", R"({"box": 3})").ok());
}

TEST(Collider2D, CopiesKeepTheShape) {
  Scene scene("s", -1);
  Object& o = scene.create("o");
  auto& col = o.add<Collider2D>();
  // These values differ from the defaults, so a copy that merely had a new collider added would
  // fail.
  col.shape = Collider2D::Shape::Circle;
  col.radius = 0.3f;
  col.trigger = true;
  col.offset = {0.1f, 0.2f};
  const auto* copy = scene.instantiate(o).get<Collider2D>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->shape, Collider2D::Shape::Circle);
  EXPECT_FLOAT_EQ(copy->radius, 0.3f);
  EXPECT_TRUE(copy->trigger);
  EXPECT_EQ(copy->offset, Vec2(0.1f, 0.2f));
}

}  // namespace
}  // namespace fb
