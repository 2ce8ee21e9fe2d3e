/*
 * Checks the tracker that reports when a box trigger begins to overlap another box trigger or a 2D
 * collider. The fixture holds one scene and one tracker for the whole test; trigger() and flat()
 * add the two kinds of volume, each with a probe, and step() returns the events of one tracker
 * step. The small tests place a few volumes by hand, while the crowd test moves sixty about and
 * compares each step with a plain search over the pairs.
 */
#include "platform/physics/trigger3d_tracker.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "unit/physics/contact_probe.hpp"

namespace fb {
namespace {

using test::ContactProbe;
using Events = std::vector<std::string>;

class Trigger3DTest : public ::testing::Test {
 protected:
  Events step() {
    ContactProbe::log().clear();
    const Scene* scenes[] = {&scene};
    tracker.step(scenes);
    return ContactProbe::log();
  }
  Object& trigger(const char* name, Vec3 at, Vec3 size = {1, 1, 1}) {
    Object& o = scene.create(name);
    o.setLocalPosition(at);
    o.add<BoxTrigger3D>().size = size;
    o.add<ContactProbe>();
    return o;
  }
  Object& flat(const char* name, Vec3 at, const char* tag = "") {
    Object& o = scene.create(name);
    o.setLocalPosition(at);
    o.setTag(tag);
    o.add<Collider2D>();
    o.add<ContactProbe>();
    return o;
  }
  Scene scene{"s", -1};
  Trigger3DTracker tracker;
};

TEST_F(Trigger3DTest, A2DColliderEnteringTheBoxIsReportedToBothOnce) {
  trigger("coll", {0, 0, 0}, {1, 1, 1});
  Object& glass = flat("glass", {3, 0, 0}, "glass");
  EXPECT_TRUE(step().empty());
  glass.setLocalPosition({0.9f, 0, 0});
  EXPECT_EQ(step(), (Events{"coll:trigger3d:glass", "glass:trigger3d:coll"}));
  EXPECT_TRUE(step().empty());  // still inside
  glass.setLocalPosition({3, 0, 0});
  EXPECT_TRUE(step().empty());  // leaving says nothing
  glass.setLocalPosition({0, 0.5f, 0});
  EXPECT_EQ(step().size(), 2u);  // every entry counts
}

TEST_F(Trigger3DTest, TwoBoxesOverlapInAllThreeAxes) {
  trigger("a", {0, 0, 0});
  // The boxes already overlap in x and y, so the depth of 3 alone keeps them apart.
  Object& b = trigger("b", {0.5f, 0.5f, 3});
  EXPECT_TRUE(step().empty());  // apart in depth
  b.setLocalPosition({0.5f, 0.5f, 0.5f});
  EXPECT_EQ(step(), (Events{"a:trigger3d:b", "b:trigger3d:a"}));
}

TEST_F(Trigger3DTest, SwitchedOffOrInactiveTakesNoPartButSwitchedOffListenersHear) {
  Object& box = trigger("coll", {0, 0, 0});
  Object& glass = flat("glass", {0, 0, 0});
  box.get<BoxTrigger3D>()->setEnabled(false);
  EXPECT_TRUE(step().empty());
  box.get<BoxTrigger3D>()->setEnabled(true);
  glass.setActive(false);
  EXPECT_TRUE(step().empty());
  glass.setActive(true);
  // No earlier step began a contact, so with both volumes back the pair is new, and the disabled
  // probe must still record it.
  glass.get<ContactProbe>()->setEnabled(false);
  EXPECT_EQ(step(), (Events{"coll:trigger3d:glass", "glass:trigger3d:coll"}));
}

// A crowd of boxes and flat colliders moving at random, step after step: the begins are
// exactly those a test of every trigger against every volume finds, in hierarchy order.
TEST_F(Trigger3DTest, ACrowdBeginsExactlyThePairsThatBeganInHierarchyOrder) {
  struct Item {
    Object* object;
    bool isTrigger;
  };
  std::vector<Item> items;
  uint32_t seed = 12345;
  // A linear congruential generator with a fixed seed, so every run sees the same crowd. The upper
  // 24 bits of the state divided by 2^24 give a fraction below 1, and 24 bits fit a float exactly.
  // The unsigned overflow wraps by definition.
  auto random = [&seed](float range) {
    seed = seed * 1664525u + 1013904223u;
    return range * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 60; ++i) {
    const std::string name = "v" + std::to_string(i);
    // Braces fix the order of the two calls, x before y; function arguments would leave it to the
    // compiler.
    const Vec3 at{random(8), random(8), 0};
    // Every third volume is a trigger, which makes 20 boxes and 40 flat colliders.
    const bool isTrigger = i % 3 == 0;
    items.push_back({isTrigger ? &trigger(name.c_str(), at) : &flat(name.c_str(), at), isTrigger});
  }
  // Both kinds are one unit wide, so two overlap when their centres are within one unit.
  auto touching = [](const Object& a, const Object& b) {
    const Vec3 d = a.localPosition() - b.localPosition();
    return std::fabs(d.x) <= 1.0f && std::fabs(d.y) <= 1.0f;
  };
  std::set<std::pair<size_t, size_t>> before;
  for (int s = 0; s < 6; ++s) {
    std::set<std::pair<size_t, size_t>> now;
    Events expected;
    for (size_t i = 0; i < items.size(); ++i) {
      if (!items[i].isTrigger) continue;
      for (size_t j = 0; j < items.size(); ++j) {
        // Pairs are stored as trigger, then other. Two triggers would be found from both sides, so
        // only the one with the lower index first counts: 3 with 6, not 6 with 3. A trigger and a
        // flat collider count in either order, such as 6 with 4.
        if (i == j || (items[j].isTrigger && j < i) || !touching(*items[i].object, *items[j].object)) continue;
        now.insert({i, j});
        // The pair is already in now at this point, so a lasting overlap is remembered for the
        // next step without being expected again.
        if (before.count({i, j})) continue;
        const std::string a = items[i].object->name(), b = items[j].object->name();
        expected.push_back(a + ":trigger3d:" + b);
        expected.push_back(b + ":trigger3d:" + a);
      }
    }
    EXPECT_EQ(step(), expected) << "step " << s;
    before = now;
    // Only the even-numbered volumes move, by up to 0.6 either way on each axis, so pairs can
    // begin, last or part.
    for (size_t i = 0; i < items.size(); i += 2) {
      items[i].object->setLocalPosition(items[i].object->localPosition() +
                                        Vec3{random(1.2f) - 0.6f, random(1.2f) - 0.6f, 0});
    }
  }
}

TEST_F(Trigger3DTest, TheBoxFollowsScaleAndOffset) {
  Object& box = trigger("coll", {0, 0, 0});
  box.get<BoxTrigger3D>()->offset = {2, 0, 0};
  // The box covers x from 3 to 5. The collider at 5.4 starts at 4.9 and is inside, which an
  // unscaled half width, ending at 4.5, would miss. The one at 1.8 ends at 2.3; an unscaled offset
  // would catch it.
  box.setLocalScale({2, 1, 1});  // offset 4 world units, half width 1
  flat("near", {1.8f, 0, 0});
  flat("inside", {5.4f, 0, 0});
  EXPECT_EQ(step(), (Events{"coll:trigger3d:inside", "inside:trigger3d:coll"}));
}

}  // namespace
}  // namespace fb
