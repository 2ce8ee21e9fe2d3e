#include "recipe/final.hpp"

#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.hpp"
#include "recipe_fixture.hpp"

namespace fb {
namespace {

class FinalTest : public test::RecipeTest {
 protected:
  const Image& sprite(const Object& o) { return o.require<SpriteRenderer>().sprite; }
};

// The start handler dresses the glass in a fixed order: pattern, sticker, straw, topping,
// background. An index outside its list ends it there; later layers keep the scene's own
// sprites.
TEST_F(FinalTest, AnIndexOutsideItsListEndsTheDressingAtThatLayer) {
  struct Case {
    int32_t GameManager::*field;
    int layersSet;  // of the five, in order
  };
  for (const Case& c :
       {Case{&GameManager::glass_design, 0}, Case{&GameManager::topping_design, 1}, Case{&GameManager::straw, 2},
        Case{&GameManager::topping, 3}, Case{&GameManager::background, 4}}) {
    GameManager::resetForTests();
    GameManager& record = GameManager::Instance();
    record.glass_num = 3;
    record.glass_design = 1;
    record.topping_design = 2;
    record.straw = 3;
    record.topping = 4;
    record.background = 5;
    record.*c.field = 40;
    Log::clear();
    open("final");
    const final& f = scene().require<final>();
    Object& g = f.object().child(3);
    EXPECT_TRUE(g.activeSelf());
    const Image none("recipe/glass/none");
    const Image shown[5] = {sprite(g.child(2)), sprite(g.child(4).child(0)), sprite(g.child(3)), sprite(g.child(4)),
                            sprite(f.object())};
    const Image wanted[5] = {f.glass_sticker_list[1], f.sticker_list[2], f.straw_list[3], f.topping_list[4],
                             f.background_list[5]};
    const Image before[5] = {none, none, none, none, f.background_list[0]};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shown[i], i < c.layersSet ? wanted[i] : before[i]) << c.layersSet << " " << i;
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_TRUE(Log::contains("missing sprite list index 40"));
    SceneManager::get().reset();
  }
}

}  // namespace
}  // namespace fb
