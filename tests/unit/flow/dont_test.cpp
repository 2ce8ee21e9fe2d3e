/*
 * Checks that an object carrying `dont` outlives scene loads together with its children, while
 * unmarked objects go with their scene. Each test enters "Selection", adds the component from code
 * and runs a frame so that it takes effect, then loads other scenes. A load is only a request
 * here, so at least one frame follows it before objects are looked up by name or among the
 * survivors' roots.
 */
#include "flow/dont.hpp"

#include <gtest/gtest.h>

#include "flow/player_manager.hpp"
#include "unit/flow/flow_fixture.hpp"

namespace fb {
namespace {

using test::FlowTest;

TEST_F(FlowTest, DontKeepsItsObjectWithItsChildrenAcrossLoads) {
  enterAndStart("Selection");
  Object& keeper = scene().create("keeper");
  keeper.addChild(std::make_unique<Object>("inside"));
  keeper.add<dont>();
  Object& other = scene().create("other");
  frames(1);  // dont marks its object when it starts
  EXPECT_TRUE(keeper.keptAcrossLoads());
  EXPECT_FALSE(other.keptAcrossLoads());
  for (const char* next : {"MainMenu", "final"}) {
    SceneManager::get().load(next);
    frames(1);
    ASSERT_EQ(scene().name(), next);
    // Comparing addresses shows that this is the very same object, not a namesake made by the new
    // scene.
    EXPECT_EQ(scene().findAny("keeper"), &keeper);
    EXPECT_NE(scene().findAny("inside"), nullptr);
    EXPECT_EQ(scene().findAny("other"), nullptr);
  }
}

TEST_F(FlowTest, DontOnAChildKeepsThatChildWithItsChildrenNotTheRootTree) {
  enterAndStart("Selection");
  Object& tree = scene().create("tree");
  tree.setLocalPosition({1, 2, 0});
  Object& keeper = tree.addChild(std::make_unique<Object>("keeper"));
  keeper.setLocalPosition({0.5f, 0, 0});
  keeper.addChild(std::make_unique<Object>("inside"));
  keeper.add<dont>();
  frames(1);
  EXPECT_EQ(keeper.parent(), nullptr);
  EXPECT_TRUE(keeper.keptAcrossLoads());
  EXPECT_FALSE(tree.keptAcrossLoads());
  // Leaving its parent must not move the child in the world: 1 + 0.5 gives 1.5 in x, and 2 + 0
  // gives 2 in y.
  EXPECT_NEAR(keeper.position().x, 1.5f, 1e-5f);
  EXPECT_NEAR(keeper.position().y, 2, 1e-5f);
  SceneManager::get().load("MainMenu");
  frames(1);
  EXPECT_EQ(scene().findAny("keeper"), &keeper);
  EXPECT_NE(scene().findAny("inside"), nullptr);
  EXPECT_EQ(scene().findAny("tree"), nullptr);
}

TEST_F(FlowTest, ASecondCopyOfASurvivorRemovesItselfButOtherNamesAndKindsStay) {
  enterAndStart("Selection");
  scene().create("keeper").add<dont>();
  frames(1);
  SceneManager::get().load("MainMenu");
  frames(1);
  Object* first = scene().findAny("keeper");
  scene().create("keeper").add<dont>();           // same name and kind: a copy
  scene().create("keeper2").add<dont>();          // another name
  scene().create("keeper").add<PlayerManager>();  // same name, not a survivor kind
  frames(1);
  SceneManager::get().load("Selection");
  frames(2);
  std::vector<std::string> names;
  for (const auto& o : SceneManager::get().survivors().roots()) names.push_back(o->name());
  EXPECT_EQ(names, (std::vector<std::string>{"keeper", "keeper2"}));
  // The later copy is the one that goes, so a pointer to the first survivor stays good.
  EXPECT_EQ(SceneManager::get().survivors().roots()[0].get(), first);
}

}  // namespace
}  // namespace fb
