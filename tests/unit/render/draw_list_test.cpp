/*
 * Checks which components get into the draw list, in what order and with which poses. A list is
 * built from an array of scenes: items are sorted by their order value, and equal values keep the
 * order of the hierarchy and of the scenes. One list can be built again and again, and sorts()
 * lets the tests count how often it really sorted. The last test ties drawing to input, since the
 * object drawn last under a point must also be the one the pointer hits.
 */
#include "platform/render/draw_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/input/pointer_dispatch.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "support/engine_fixture.hpp"
#include "support/pose.hpp"

namespace fb {
namespace {

// Turns the items into object names in drawing order, so that expected orders can be written as
// plain lists.
std::vector<std::string> drawn(const DrawList& list) {
  std::vector<std::string> names;
  for (const DrawItem& item : list.items()) names.push_back(item.component->object().name());
  return names;
}

// The image matters: a sprite without one is left out of the list, as a case further down shows.
SpriteRenderer& sprite(Object& o, int order) {
  auto& s = o.add<SpriteRenderer>();
  s.sprite = Image("square");
  s.order = order;
  return s;
}

TEST(DrawList, SortingOrderThenHierarchyOrder) {
  Scene scene("draw", -1);
  Object& back = scene.create("back");
  sprite(back, -5);
  Object& parent = scene.create("parent");
  sprite(parent, 3);
  Object& child = parent.addChild(std::make_unique<Object>("child"));
  sprite(child, 3);
  Object& grandchild = child.addChild(std::make_unique<Object>("grandchild"));
  // Nesting does not bind the order: with 1 it is drawn before its parent and grandparent, which
  // both have 3.
  sprite(grandchild, 1);
  Object& later = scene.create("later");
  sprite(later, 3);
  Object& label = scene.create("label");
  label.add<TextLabel>().value = "hi";
  label.get<TextLabel>()->order = 2;

  // A second scene with an order that ties with the first one's; its place in the array puts it
  // behind them.
  Scene survivors("survivors", -1);
  Object& kept = survivors.create("kept");
  sprite(kept, 3);

  DrawList list;
  const Scene* scenes[] = {&scene, &survivors};
  list.build(scenes);
  // By value this is -5, 1 and 2, then four items with 3 in hierarchy and scene order.
  EXPECT_EQ(drawn(list), (std::vector<std::string>{"back", "grandchild", "label", "parent", "child", "later", "kept"}));
}

// One list built again and again, as the window does: the drawing order follows every
// change of an order or of what is drawn, and a build that changed neither does not sort.
TEST(DrawList, SortsAgainOnlyWhenAnOrderOrWhatIsDrawnChanged) {
  Scene scene("draw", -1);
  Object& a = scene.create("a");
  sprite(a, 2);
  Object& b = scene.create("b");
  sprite(b, 1);
  Object& c = scene.create("c");
  sprite(c, 3);
  DrawList list;
  const Scene* scenes[] = {&scene};
  list.build(scenes);
  EXPECT_EQ(drawn(list), (std::vector<std::string>{"b", "a", "c"}));
  const size_t sorts = list.sorts();

  // Moving an object changes its pose only, so the next build must bring the new position without
  // another sort.
  a.setLocalPosition({1, 2, 0});
  list.build(scenes);
  EXPECT_EQ(drawn(list), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(list.items()[1].pose.position.x, 1.0f) << "poses are this build's";
  EXPECT_EQ(list.sorts(), sorts);

  struct Step {
    const char* what;
    void (*change)(Scene&);
    std::vector<std::string> drawn;
  };
  // The steps build on each other: b keeps its order 5, and c stays hidden in the lists after the
  // second step.
  const Step steps[] = {
      {"an order", [](Scene& s) { s.findAny("b")->get<SpriteRenderer>()->order = 5; }, {"a", "c", "b"}},
      {"a sprite hidden", [](Scene& s) { s.findAny("c")->get<SpriteRenderer>()->setEnabled(false); }, {"a", "b"}},
      {"a sprite added", [](Scene& s) { sprite(s.create("d"), 0); }, {"d", "a", "b"}},
      {"an object switched off", [](Scene& s) { s.findAny("a")->setActive(false); }, {"d", "b"}},
  };
  for (const Step& step : steps) {
    const size_t before = list.sorts();
    step.change(scene);
    list.build(scenes);
    EXPECT_EQ(drawn(list), step.drawn) << step.what;
    // Exactly one sort for each change: none would leave the old order standing, and a second
    // would be wasted work.
    EXPECT_EQ(list.sorts(), before + 1) << step.what;
  }
}

TEST(DrawList, LeavesOutWhatIsNotShown) {
  struct Case {
    const char* what;
    void (*change)(Object&);
  };
  const Case cases[] = {
      {"inactive object", [](Object& o) { o.setActive(false); }},
      {"inactive parent", [](Object& o) { o.parent()->setActive(false); }},
      {"switched-off sprite", [](Object& o) { o.get<SpriteRenderer>()->setEnabled(false); }},
      {"fully transparent", [](Object& o) { o.get<SpriteRenderer>()->setAlpha(0); }},
      {"no image", [](Object& o) { o.get<SpriteRenderer>()->sprite = Image(); }},
  };
  for (const auto& c : cases) {
    Scene scene("draw", -1);
    // The holder gives the inactive-parent case something to switch off without touching the other
    // object.
    Object& holder = scene.create("holder");
    Object& o = holder.addChild(std::make_unique<Object>("o"));
    sprite(o, 0);
    // Has to stay in the list in each case, which shows that only the changed object was left out.
    Object& other = scene.create("other");
    sprite(other, 0);
    c.change(o);
    DrawList list;
    const Scene* scenes[] = {&scene};
    list.build(scenes);
    EXPECT_EQ(drawn(list), std::vector<std::string>{"other"}) << c.what;
  }
}

// Pictures leave out what is marked as interface with its whole subtree, whatever the
// sorting orders: a shadow drawn under the interface's orders goes with its title, a
// picture layer drawn above them stays. One list serves the screen and the pictures.
TEST(DrawList, WithoutInterfaceLeavesOutMarkedSubtreesWhateverTheirOrder) {
  Scene scene("draw", -1);
  sprite(scene.create("table"), -5);
  Object& title = scene.create("title");
  title.setInterface(true);
  sprite(title, 50);
  Object& shadow = title.addChild(std::make_unique<Object>("shadow"));
  sprite(shadow, 1);
  sprite(scene.create("sticker"), 60);
  Object& toast = scene.create("toast");
  toast.setInterface(true);
  // The toast itself has no sprite, so it is this child that shows whether the mark reaches down
  // the subtree.
  Object& toastText = toast.addChild(std::make_unique<Object>("toast_text"));
  sprite(toastText, 0);
  DrawList list;
  const Scene* scenes[] = {&scene};
  const std::vector<std::string> everything{"table", "toast_text", "shadow", "title", "sticker"};
  const std::vector<std::string> picture{"table", "sticker"};
  // Filtered, full and filtered again on the same list, so that a build which kept items from the
  // one before would show.
  list.build(scenes, DrawFilter::WithoutInterface);
  EXPECT_EQ(drawn(list), picture);
  list.build(scenes);
  EXPECT_EQ(drawn(list), everything);
  list.build(scenes, DrawFilter::WithoutInterface);
  EXPECT_EQ(drawn(list), picture);
}

TEST(DrawList, ParticleSystemsAreDrawnOnlyWithParticlesOut) {
  Scene scene("draw", -1);
  Object& fx = scene.create("fx");
  auto& ps = fx.add<ParticleSystem>();
  ps.burst = 3;
  DrawList list;
  const Scene* scenes[] = {&scene};
  list.build(scenes);
  EXPECT_TRUE(list.items().empty());
  // The burst is out at once: no frame runs between this call and the next build.
  ps.Play();
  list.build(scenes);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].kind, DrawItem::Kind::Particles);
}

TEST(DrawList, WorldPoseComposesTheParentChain) {
  Scene scene("draw", -1);
  Object& parent = test::posed(scene.create("parent"), {1, 2, 0}, 90, {2, 2, 1});
  Object& child = parent.addChild(std::make_unique<Object>("child"));
  child.setLocalPosition({1, 0, 0});
  child.setLocalRotation(10);
  sprite(child, 0);
  DrawList list;
  const Scene* scenes[] = {&scene};
  list.build(scenes);
  ASSERT_EQ(list.items().size(), 1u);
  // The position is compared with the object's own worldPose. Rotation and scale are also checked
  // against plain numbers: 90 + 10 = 100 degrees, and 2 * 1 = 2.
  const Pose expected = child.worldPose();
  const Pose& got = list.items()[0].pose;
  EXPECT_NEAR(got.position.x, expected.position.x, 1e-5f);
  EXPECT_NEAR(got.position.y, expected.position.y, 1e-5f);
  EXPECT_NEAR(got.rotation, 100.0f, 1e-5f);
  EXPECT_NEAR(got.scale.x, 2.0f, 1e-5f);
}

class DrawAndHitOrder : public test::EngineTest {};

TEST_F(DrawAndHitOrder, TopmostHitIsTheLastDrawnUnderThePointer) {
  ASSERT_TRUE(enter("pointer"));
  DrawList list;
  list.buildCurrent();
  const Vec3 points[] = {{0.6f, 0, 0}, {-0.6f, 0, 0}, {0, 0.9f, 0}, {0, -3, 0}, {0.1f, 0.1f, 0}};
  for (const Vec3& p : points) {
    const Object* lastDrawn = nullptr;
    for (const DrawItem& item : list.items()) {
      const auto* c = item.component->object().get<Collider2D>();
      // A later match replaces an earlier one, so the object left at the end is the topmost, as
      // the list runs from back to front.
      if (c && c->contains(p)) lastDrawn = &item.component->object();
    }
    // Each point has to lie on some collider; otherwise two null results could agree and prove
    // nothing about the order.
    ASSERT_NE(lastDrawn, nullptr);
    EXPECT_EQ(PointerDispatch::hitTest(p), lastDrawn) << p.x << " " << p.y;
  }
}

}  // namespace
}  // namespace fb
