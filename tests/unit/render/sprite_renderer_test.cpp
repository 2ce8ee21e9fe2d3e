/*
 * Checks the world box that a sprite covers, how its fields are read from scene data and what a
 * copy keeps. The box tests place a square one unit wide and compare the bounds with values worked
 * out by hand from position, rotation, scale, pivot and flip. The reading tests pass small JSON
 * snippets through the scene loader, with good ones compared field by field and bad ones expected
 * to fail. Bounds use a tolerance of 1e-5, as turning a corner brings rounding errors.
 */
#include "platform/render/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/render/text_label.hpp"
#include "support/engine_fixture.hpp"
#include "support/one_object_scene.hpp"
#include "support/pose.hpp"

namespace fb {
namespace {

class SpriteRendererTest : public test::EngineTest {};

TEST_F(SpriteRendererTest, BoundsFollowScaleAndRotation) {
  // square.svg is 100 x 100 SVG px: one world unit.
  struct Case {
    Vec3 position;
    float rotation;
    Vec3 scale;
    float halfX, halfY;
  };
  // Half the diagonal of the unit square, about 0.707: turned by 45 degrees, its corners point
  // along the axes and reach that far.
  const float diag = std::sqrt(2.0f) / 2;
  // In the 90 degree case the width of 3 ends up vertical, so the half sizes are 0.5 across and
  // 1.5 up.
  const Case cases[] = {
      {{0, 0, 0}, 0, {1, 1, 1}, 0.5f, 0.5f},     {{1, -2, 0}, 0, {2, 0.5f, 1}, 1.0f, 0.25f},
      {{0, 0, 0}, 45, {1, 1, 1}, diag, diag},    {{0, 0, 0}, 90, {3, 1, 1}, 0.5f, 1.5f},
      {{0.5f, 0, 0}, 0, {-1, 1, 1}, 0.5f, 0.5f},  // mirrored by scale: same box
  };
  for (const auto& c : cases) {
    // A scene for each case, so no object is left over from the one before.
    Scene scene("s", -1);
    Object& o = test::posed(scene.create("o"), c.position, c.rotation, c.scale);
    auto& s = o.add<SpriteRenderer>();
    s.sprite = Image("square");
    EXPECT_FLOAT_EQ(s.imageSize().x, 1.0f);
    const Bounds b = s.bounds();
    EXPECT_NEAR(b.min.x, c.position.x - c.halfX, 1e-5f) << c.rotation;
    EXPECT_NEAR(b.max.x, c.position.x + c.halfX, 1e-5f) << c.rotation;
    EXPECT_NEAR(b.min.y, c.position.y - c.halfY, 1e-5f) << c.rotation;
    EXPECT_NEAR(b.max.y, c.position.y + c.halfY, 1e-5f) << c.rotation;
  }
}

// A pivot is the point of the picture that stays on the object's position: scaling keeps
// it in place, turning goes round it.
TEST_F(SpriteRendererTest, ThePivotStaysOnThePositionWhileScalingAndTurning) {
  struct Case {
    const char* name;
    Vec2 pivot;
    float rotation;
    Vec3 scale;
    bool flipX;
    Bounds expected;
  };
  // With the pivot at the bottom middle, the square spans x from -0.5 to 0.5 and y from 0 to 1. A
  // quarter turn to the left maps (x, y) to (-y, x), which gives x from -1 to 0 and y from -0.5 to
  // 0.5. Flipping also goes round the pivot: a top left pivot moves the box from 0..1 to -1..0,
  // just as a scale of -1 does.
  const Case cases[] = {
      {"bottom middle, full", {0.5f, 0}, 0, {1, 1, 1}, false, {{-0.5f, 0, 0}, {0.5f, 1, 0}}},
      {"bottom middle, a quarter full", {0.5f, 0}, 0, {2, 0.25f, 1}, false, {{-1, 0, 0}, {1, 0.25f, 0}}},
      {"bottom middle, emptied", {0.5f, 0}, 0, {0, 0, 1}, false, {{0, 0, 0}, {0, 0, 0}}},
      {"bottom middle, turned a quarter left", {0.5f, 0}, 90, {1, 1, 1}, false, {{-1, -0.5f, 0}, {0, 0.5f, 0}}},
      {"top left", {0, 1}, 0, {1, 1, 1}, false, {{0, -1, 0}, {1, 0, 0}}},
      {"top left, flipped", {0, 1}, 0, {1, 1, 1}, true, {{-1, -1, 0}, {0, 0, 0}}},
      {"top left, mirrored by scale", {0, 1}, 0, {-1, 1, 1}, false, {{-1, -1, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    Scene scene("s", -1);
    Object& o = test::posed(scene.create("o"), {0, 0, 0}, c.rotation, c.scale);
    auto& s = o.add<SpriteRenderer>();
    s.sprite = Image("square");
    s.pivot = c.pivot;
    s.flipX = c.flipX;
    const Bounds b = s.bounds();
    EXPECT_NEAR(b.min.x, c.expected.min.x, 1e-5f) << c.name;
    EXPECT_NEAR(b.min.y, c.expected.min.y, 1e-5f) << c.name;
    EXPECT_NEAR(b.max.x, c.expected.max.x, 1e-5f) << c.name;
    EXPECT_NEAR(b.max.y, c.expected.max.y, 1e-5f) << c.name;
  }
}

TEST_F(SpriteRendererTest, BoundsOfAChildUseTheWorldTransform) {
  Scene scene("s", -1);
  Object& parent = scene.create("parent");
  parent.setLocalPosition({2, 1, 0});
  parent.setLocalScale({2, 2, 1});
  Object& child = parent.addChild(std::make_unique<Object>("child"));
  child.setLocalPosition({0.5f, 0, 0});
  auto& s = child.add<SpriteRenderer>();
  s.sprite = Image("square");
  // The parent's scale applies to the child's offset as well as its size: the centre is at x = 2 +
  // 0.5 * 2 = 3 and the width is 2, so x runs from 2 to 4. In y the box runs from 0 to 2.
  const Bounds b = s.bounds();
  EXPECT_NEAR(b.min.x, 2.0f, 1e-5f);
  EXPECT_NEAR(b.max.x, 4.0f, 1e-5f);
  EXPECT_TRUE(b.contains2D({3.9f, 1.9f, 0}));
  EXPECT_FALSE(b.contains2D({4.0f, 1.0f, 0}));  // strictly inside only
}

TEST_F(SpriteRendererTest, SceneFieldsSetColourAndAlphaInAnyCombination) {
  struct Case {
    const char* sprite;
    Color expected;
  };
  // A separate alpha applies whether it stands before or after the colour. A colour of three parts
  // leaves alpha at 1, and a fourth part sets it.
  const Case cases[] = {
      {R"({"image": "square"})", {1, 1, 1, 1}},
      {R"({"image": "square", "alpha": 0.25})", {1, 1, 1, 0.25f}},
      {R"({"image": "square", "color": [1, 0, 0], "alpha": 0.5})", {1, 0, 0, 0.5f}},
      {R"({"image": "square", "alpha": 0.5, "color": "#00ff00"})", {0, 1, 0, 0.5f}},
      {R"({"image": "square", "color": [0, 0, 1, 0.75]})", {0, 0, 1, 0.75f}},
  };
  for (const auto& c : cases) {
    auto loaded = test::loadOneComponent<SpriteRenderer>("sprite", c.sprite);
    const SpriteRenderer* s = loaded.component;
    // Stops the test here on a failed load, since the pointer is used next, and prints the
    // loader's error.
    ASSERT_NE(s, nullptr) << loaded.error;
    EXPECT_EQ(s->color, c.expected) << c.sprite;
    EXPECT_EQ(s->sprite.path(), "square");
  }
}

TEST_F(SpriteRendererTest, SceneFieldsAreChecked) {
  // One mistake in each: an image that doesn't exist, an alpha above 1, an order that isn't whole,
  // a number for a flag and an unknown key. A misspelt field is thus an error and isn't skipped
  // silently.
  const char* bad[] = {
      R"({"image": "nothing_here"})",
      R"({"image": "square", "alpha": 2})",
      R"({"image": "square", "order": 1.5})",
      R"({"image": "square", "flipX": 1})",
      R"({"image": "square", "colour": [1, 1, 1]})",
  };
  for (const char* sprite : bad) {
    EXPECT_FALSE(test::readOneObject("sprite", sprite).ok()) << sprite;
  }
}

TEST_F(SpriteRendererTest, CopiesKeepEveryDrawnField) {
  Scene scene("s", -1);
  Object& o = scene.create("o");
  auto& s = o.add<SpriteRenderer>();
  // The colour parts all differ, so a copy that mixed up two channels would show.
  s.sprite = Image("square");
  s.color = {0.2f, 0.4f, 0.6f, 0.8f};
  s.flipX = true;
  s.order = 7;
  Object& copy = scene.instantiate(o);
  const auto* c = copy.get<SpriteRenderer>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->sprite, s.sprite);
  EXPECT_EQ(c->color, s.color);
  EXPECT_TRUE(c->flipX);
  EXPECT_EQ(c->order, 7);
}

TEST_F(SpriteRendererTest, TextLabelAlignIsReadByName) {
  auto loaded =
      test::loadOneComponent<TextLabel>("text", R"({"value": "7", "align": "right", "size": 0.4, "order": 3})");
  const TextLabel* t = loaded.component;
  ASSERT_NE(t, nullptr) << loaded.error;
  EXPECT_EQ(t->align, TextLabel::Align::Right);
  EXPECT_FLOAT_EQ(t->size, 0.4f);
  // An unknown alignment name must fail the reading instead of falling back to a default.
  EXPECT_FALSE(test::readOneObject("text", R"({"align": "middle"})").ok());
}

}  // namespace
}  // namespace fb
