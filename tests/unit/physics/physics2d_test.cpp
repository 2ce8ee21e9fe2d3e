/*
 * Steps the 2D physics over small scenes and checks which begin events reach which objects, and in
 * what order. body() builds an object with a collider and a probe, step() runs one physics step
 * over a single scene and returns that step's events, and the tests compare them with an expected
 * list. The fixture's Physics2D lives through all steps of a test, so a later step can show that a
 * lasting contact is not reported again.
 */
#include "platform/physics/physics2d.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "unit/physics/contact_probe.hpp"

namespace fb {
namespace {

using test::ContactProbe;
using Events = std::vector<std::string>;

struct BodyDef {
  const char* name;
  Vec3 position;
  bool circle = false;
  bool trigger = false;
};

// The collider keeps its default size of one unit, so two unscaled boxes meet when their centres
// are within about one unit on both axes.
Object& body(Scene& scene, const BodyDef& s) {
  Object& o = scene.create(s.name);
  o.setLocalPosition(s.position);
  auto& c = o.add<Collider2D>();
  c.shape = s.circle ? Collider2D::Shape::Circle : Collider2D::Shape::Box;
  c.trigger = s.trigger;
  o.add<ContactProbe>();
  return o;
}

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override { ContactProbe::log().clear(); }
  // Clears the log first, so the result holds the events of this step alone. It is returned as a
  // copy, which the next clear does not touch.
  Events step(const Scene& scene) {
    ContactProbe::log().clear();
    const Scene* scenes[] = {&scene};
    physics.stepScenes(scenes);
    return ContactProbe::log();
  }
  Physics2D physics;
};

TEST_F(Physics2DTest, ContactTable) {
  struct Case {
    const char* what;
    BodyDef a, b;
    Events expected;
  };
  // Two half widths of 0.5 reach 1, so 0.8 touches and 1.2 does not. One trigger on either side
  // makes the whole pair a trigger event. The diagonal circles are 0.75 * sqrt(2) = 1.06 apart,
  // just over their radii's sum, although their bounding boxes overlap.
  const Case cases[] = {
      {"two colliders", {"a", {0, 0, 0}}, {"b", {0.8f, 0, 0}}, {"a:collision2d:b", "b:collision2d:a"}},
      {"trigger and collider",
       {"a", {0, 0, 0}, false, true},
       {"b", {0.5f, 0.5f, 0}},
       {"a:trigger2d:b", "b:trigger2d:a"}},
      {"collider and trigger", {"a", {0, 0, 0}}, {"b", {0, 0.9f, 0}, false, true}, {"a:trigger2d:b", "b:trigger2d:a"}},
      {"two triggers",
       {"a", {0, 0, 0}, true, true},
       {"b", {0.9f, 0, 0}, false, true},
       {"a:trigger2d:b", "b:trigger2d:a"}},
      {"circle and box", {"a", {0, 0, 0}, true}, {"b", {0.95f, 0, 0}}, {"a:collision2d:b", "b:collision2d:a"}},
      {"apart", {"a", {0, 0, 0}}, {"b", {1.2f, 0, 0}}, {}},
      {"circles apart on the diagonal", {"a", {0, 0, 0}, true}, {"b", {0.75f, 0.75f, 0}, true}, {}},
  };
  for (const auto& c : cases) {
    // The scene is new for each case while the physics goes on, so contacts of the last scene must
    // not carry over into this one.
    Scene scene("s", -1);
    body(scene, c.a);
    body(scene, c.b);
    EXPECT_EQ(step(scene), c.expected) << c.what;
  }
}

TEST_F(Physics2DTest, EachBeginIsReportedOnceUntilTheShapesPartAndMeetAgain) {
  Scene scene("s", -1);
  Object& a = body(scene, {"a", {0, 0, 0}});
  body(scene, {"b", {0.5f, 0, 0}});
  EXPECT_EQ(step(scene).size(), 2u);
  EXPECT_TRUE(step(scene).empty());  // still touching: no new begin
  a.setLocalPosition({-3, 0, 0});
  EXPECT_TRUE(step(scene).empty());
  a.setLocalPosition({0.2f, 0, 0});  // bodies follow their objects each step
  EXPECT_EQ(step(scene), (Events{"a:collision2d:b", "b:collision2d:a"}));
}

TEST_F(Physics2DTest, AColliderThatGrowsAndShrinksKeepsItsContactWithoutNewBegins) {
  Scene scene("s", -1);
  Object& a = body(scene, {"a", {0, 0, 0}});
  body(scene, {"b", {0.9f, 0, 0}});
  EXPECT_EQ(step(scene).size(), 2u);
  for (int frame = 0; frame < 30; ++frame) {
    // Climbs from 1.0 to 1.09 over ten frames and drops back, three times over. Each resize must
    // keep the contact: one that was dropped and made again would show up as a new begin.
    const float s = 1.0f + 0.1f * static_cast<float>(frame % 10) / 10.0f;  // a hint pulse
    a.setLocalScale({s, s, 1});
    EXPECT_TRUE(step(scene).empty()) << "frame " << frame;
  }
  // The half widths are now 0.1 and 0.5, which reach 0.6 of the 0.9 between the centres.
  a.setLocalScale({0.2f, 0.2f, 1});  // shrinks apart...
  EXPECT_TRUE(step(scene).empty());
  a.setLocalScale({1, 1, 1});  // ...and meets again: one new begin
  EXPECT_EQ(step(scene).size(), 2u);
}

TEST_F(Physics2DTest, SwitchedOffComponentsStillHearButSwitchedOffCollidersDoNotTakePart) {
  Scene scene("s", -1);
  Object& a = body(scene, {"a", {0, 0, 0}});
  Object& b = body(scene, {"b", {0.5f, 0, 0}});
  a.get<ContactProbe>()->setEnabled(false);
  EXPECT_EQ(step(scene), (Events{"a:collision2d:b", "b:collision2d:a"}));

  // Parts the two first, so that the silence below comes from the disabled collider and not from a
  // contact that already stood.
  b.setLocalPosition({5, 0, 0});
  step(scene);
  b.get<Collider2D>()->setEnabled(false);
  b.setLocalPosition({0.5f, 0, 0});
  EXPECT_TRUE(step(scene).empty());
  b.get<Collider2D>()->setEnabled(true);
  EXPECT_EQ(step(scene).size(), 2u);  // back in: a new begin
}

TEST_F(Physics2DTest, InactiveAndVanishedObjectsTakeNoPart) {
  struct Case {
    const char* what;
    void (*change)(Object&);
  };
  const Case cases[] = {
      {"inactive", [](Object& o) { o.setActive(false); }},
      {"scaled to nothing",
       [](Object& o) {
         o.setLocalScale({0, 0, 0});
       }},
  };
  for (const auto& c : cases) {
    Scene scene("s", -1);
    Object& a = body(scene, {"a", {0, 0, 0}});
    body(scene, {"b", {0.5f, 0, 0}});
    c.change(a);
    EXPECT_TRUE(step(scene).empty()) << c.what;
    // Only b is left as a body: the changed object is dropped altogether, not merely kept from
    // touching.
    EXPECT_EQ(physics.bodyCount(), 1u) << c.what;
  }
}

TEST_F(Physics2DTest, ContactsGoOutInHierarchyOrderWhateverOrderTheCollidersWereMade) {
  Scene scene("s", -1);
  Object* objects[3];
  const char* names[] = {"first", "second", "third"};
  for (int i = 0; i < 3; ++i) {
    objects[i] = &scene.create(names[i]);
    objects[i]->setLocalPosition({0.1f * static_cast<float>(i), 0, 0});
  }
  // Colliders are added from third to first, so an order taken from their creation would fail the
  // check below.
  for (int i = 2; i >= 0; --i) {
    objects[i]->add<Collider2D>();
    objects[i]->add<ContactProbe>();
  }
  // Pairs go by their earlier object, then by their later one, and within a pair the earlier
  // object hears first.
  EXPECT_EQ(step(scene), (Events{"first:collision2d:second", "second:collision2d:first", "first:collision2d:third",
                                 "third:collision2d:first", "second:collision2d:third", "third:collision2d:second"}));
}

TEST_F(Physics2DTest, EveryComponentOfBothObjectsHearsOnce) {
  Scene scene("s", -1);
  Object& a = body(scene, {"a", {0, 0, 0}});
  // With two probes on a, its line is expected twice.
  a.add<ContactProbe>();
  Object& child = a.addChild(std::make_unique<Object>("child"));
  child.add<ContactProbe>();  // no collider of its own: not part of the contact
  body(scene, {"b", {0.5f, 0, 0}});
  EXPECT_EQ(step(scene), (Events{"a:collision2d:b", "a:collision2d:b", "b:collision2d:a"}));
}

TEST_F(Physics2DTest, RotatedAndScaledShapesFollowTheWorldTransform) {
  Scene scene("s", -1);
  Object& parent = scene.create("parent");
  // The child inherits this scale: its half width of 1.5 plus the other box's 0.5 reaches 2.0,
  // past the 1.9 between the centres.
  parent.setLocalScale({3, 1, 1});
  Object& wide = parent.addChild(std::make_unique<Object>("wide"));
  wide.add<Collider2D>();
  wide.add<ContactProbe>();
  body(scene, {"far", {1.9f, 0, 0}});  // outside a unit box, inside one three wide
  EXPECT_EQ(step(scene).size(), 2u);

  Scene turned("s", -1);
  Object& bar = turned.create("bar");
  bar.setLocalScale({4, 0.2f, 1});
  // The bar now reaches 2 up and 0.1 sideways. With the circles' radius of 0.5 that makes 2.5,
  // enough for the one 2.3 above, and 0.6, too little for the one 1.2 beside. Without the turn the
  // result would be the other way round.
  bar.setLocalRotation(90);  // now tall and thin
  bar.add<Collider2D>();
  bar.add<ContactProbe>();
  body(turned, {"above", {0, 2.3f, 0}, true});
  body(turned, {"beside", {1.2f, 0, 0}, true});
  EXPECT_EQ(step(turned), (Events{"bar:collision2d:above", "above:collision2d:bar"}));
}

}  // namespace
}  // namespace fb
