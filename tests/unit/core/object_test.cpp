/*
 * Tests the object tree: poses through parents, activity, containment, references, copying, and
 * components added or removed at run time. Tests of plain transforms and containment build their
 * own objects; the others enter the fixture scene "first" and look objects up by name. Destroying
 * and removing take full effect only as a frame ends, so those tests run frames between the change
 * and the check. Probe logs its lifecycle calls into one shared list, which is cleared before the
 * part to be compared.
 */
#include "platform/core/object.hpp"

#include <gtest/gtest.h>

#include "support/engine_fixture.hpp"
#include "support/pose.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

using test::EngineTest;

// Compares x and y only; a wrong z would go unnoticed here.
void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(ObjectTransform, WorldPoseComposesThroughParents) {
  struct Case {
    Vec3 parentPos;
    float parentRot;
    Vec3 parentScale;
    Vec3 childLocal;
    Vec3 expectedWorld;
  };
  // A child's local position is scaled, then turned, then moved by the parent. In the last row (1,
  // 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 2) to (1, 4).
  const Case cases[] = {
      {{0, 0, 0}, 0, {1, 1, 1}, {1, 2, 0}, {1, 2, 0}},
      {{1, 1, 0}, 0, {1, 1, 1}, {1, 2, 0}, {2, 3, 0}},
      {{0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
      {{1, 2, 0}, 90, {2, 2, 1}, {1, 0, 0}, {1, 4, 0}},
  };
  for (const auto& c : cases) {
    Object parent("p");
    test::posed(parent, c.parentPos, c.parentRot, c.parentScale);
    Object& child = parent.addChild(std::make_unique<Object>("c"));
    child.setLocalPosition(c.childLocal);
    expectNear(child.position(), c.expectedWorld);
    // Setting a world position has to undo the parent's pose to find the local one; reading it
    // back proves both directions agree.
    child.setPosition(c.expectedWorld + Vec3{0.5f, -0.5f, 0});
    expectNear(child.position(), c.expectedWorld + Vec3{0.5f, -0.5f, 0});
  }
}

TEST_F(EngineTest, ReparentKeepsOrKeepsNotTheWorldPose) {
  ASSERT_TRUE(enter("first"));
  Object& child = *scene().findAny("child");
  Object& corner = *scene().findAny("corner");
  const Vec3 before = child.position();
  child.setParent(&corner, true);
  expectNear(child.position(), before);
  EXPECT_EQ(child.parent(), &corner);
  // Without keeping the world pose the local values stay untouched, so at the root they become the
  // world position.
  const Vec3 local = child.localPosition();
  child.setParent(nullptr, false);
  expectNear(child.position(), local);
}

TEST_F(EngineTest, ActiveInHierarchyFollowsParents) {
  ASSERT_TRUE(enter("first"));
  Object& deep = *scene().findAny("deep");
  // "deep" is inactive only through its ancestor "hidden"; activating that one is enough.
  EXPECT_FALSE(deep.activeInHierarchy());
  EXPECT_EQ(scene().find("deep"), nullptr);  // name lookups see active objects only
  scene().findAny("hidden")->setActive(true);
  EXPECT_TRUE(deep.activeInHierarchy());
  EXPECT_EQ(scene().find("deep"), &deep);
}

TEST(ObjectHierarchy, AnObjectIsWithinItselfAndEveryAncestorOnly) {
  Object root("root");
  Object& panel = root.addChild(std::make_unique<Object>("panel"));
  Object& button = panel.addChild(std::make_unique<Object>("button"));
  Object& beside = root.addChild(std::make_unique<Object>("beside"));
  struct Case {
    const Object& object;
    const Object& ancestor;
    bool within;
  };
  const Case cases[] = {
      {button, button, true}, {button, panel, true},  {button, root, true},
      {panel, button, false}, {beside, panel, false}, {button, beside, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.object.isWithin(c.ancestor), c.within) << c.object.name() << " in " << c.ancestor.name();
}

TEST_F(EngineTest, ChildIndexOutOfRangeThrowsMissing) {
  ASSERT_TRUE(enter("first"));
  Object& root = *scene().findAny("root");
  EXPECT_EQ(root.child(2).name(), "corner");  // the include lands at its place in the list
  // Index 3 is one past the last child. Both this and a negative index throw rather than return
  // null.
  EXPECT_THROW((void)root.child(3), Missing);
  EXPECT_THROW((void)root.child(-1), Missing);
}

TEST_F(EngineTest, RefReadsNullOnceItsTargetIsDestroyed) {
  ASSERT_TRUE(enter("first"));
  Object& child = *scene().findAny("child");
  Ref<Object> ref(child);
  Ref<Probe> probe(scene().find<Probe>());
  ASSERT_TRUE(ref);
  ASSERT_TRUE(probe);
  scene().destroy(child);
  EXPECT_TRUE(ref) << "destroy takes effect at the end of the frame";
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_THROW((void)ref->name(), Missing);
  // The probe was not destroyed by hand; its Ref empties because its whole scene is replaced.
  SceneManager::get().load("second");
  frames(1);
  EXPECT_FALSE(probe);
}

TEST_F(EngineTest, InstantiateCopiesChildrenAndFieldsAndStartsNextFrame) {
  // Lets the original get through its Start first, so the events compared later hold only the
  // copy's Start.
  ASSERT_TRUE(enter("first"));
  frames(1);
  Object& original = *scene().findAny("probe");
  original.get<Probe>()->counter = 7;
  Probe::events().clear();
  Object& copy = scene().instantiate(original);
  ASSERT_NE(copy.get<Probe>(), nullptr);
  EXPECT_EQ(copy.get<Probe>()->counter, 7);
  EXPECT_EQ(copy.get<Probe>()->label, "first");
  // A reference to an object outside the copied tree still points at that same object, not at a
  // copy.
  EXPECT_EQ(copy.get<Probe>()->other.get(), scene().findAny("child"));
  EXPECT_EQ(Probe::events(), (std::vector<std::string>{"first:Awake", "first:OnEnable"}));
  frames(1);
  // The copy has the original's label, so the two Updates are one from each. Awake and OnEnable
  // ran inside instantiate, Start waited for the frame.
  EXPECT_EQ(Probe::events(), (std::vector<std::string>{"first:Awake", "first:OnEnable", "first:Start",
                                                        "first:Update", "first:Update"}));
}

TEST_F(EngineTest, ComponentsAttachAndDetachAtRunTime) {
  ASSERT_TRUE(enter("first"));
  Object& root = *scene().findAny("root");
  Probe& added = root.add<Probe>();
  added.label = "added";
  EXPECT_EQ(root.get<Probe>(), &added);
  EXPECT_NE(root.findComponent("Probe"), nullptr);
  frames(1);
  root.removeComponent(added);
  EXPECT_EQ(root.get<Probe>(), nullptr) << "a removed component is no longer found";
  Probe::events().clear();
  frames(1);
  EXPECT_EQ(root.components().size(), 0u);
  // The removed component gets no further Update, only its OnDestroy; the one Update comes from
  // the scene's own probe.
  EXPECT_EQ(Probe::events(), (std::vector<std::string>{"first:Update", "added:OnDestroy"}));
}

}  // namespace
}  // namespace fb
