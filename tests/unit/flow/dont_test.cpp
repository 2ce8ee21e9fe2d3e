#include "flow/dont.hpp"

#include <gtest/gtest.h>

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
    EXPECT_EQ(scene().findAny("keeper"), &keeper);
    EXPECT_NE(scene().findAny("inside"), nullptr);
    EXPECT_EQ(scene().findAny("other"), nullptr);
  }
}

}  // namespace
}  // namespace fb
