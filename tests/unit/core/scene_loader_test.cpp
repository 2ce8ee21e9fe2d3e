#include "platform/core/scene_loader.hpp"

#include <gtest/gtest.h>

#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

using test::EngineTest;

TEST_F(EngineTest, BrokenSceneFilesNameFileObjectAndField) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"objects": [})", "t.json: (scene): json: not valid JSON"},
      {R"({"things": []})", "t.json: (scene): objects: expected a top-level object with a list \"objects\""},
      {R"({"objects": [{"name": "a", "colour": 1}]})", "t.json: a: colour: unknown key"},
      {R"({"objects": [{"name": "a", "position": [1]}]})",
       "t.json: a: position: expected a vector [x, y] or [x, y, z], got [1]"},
      {R"({"objects": [{"name": "a", "children": [{"name": "b", "active": "yes"}]}]})",
       "t.json: a/b: active: expected true or false, got \"yes\""},
      {R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
       "t.json: a: Nope: unknown component type \"Nope\""},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "fields": {"lable": "x"}}]}]})",
       "t.json: a: Probe.lable: unknown field of Probe"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "fields": {"counter": 1.5}}]}]})",
       "t.json: a: Probe.counter: expected a whole number, got 1.5"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "fields": {"other": "a/zz"}}]}]})",
       "t.json: a: Probe.other: no object \"a/zz\""},
      {R"({"objects": [{"name": "a", "sprite": {"image": "no/such/picture"}}]})",
       "t.json: a: sprite.image: no image \"no/such/picture\""},
      {R"({"objects": [{"name": "a", "audio": {"clip": "nosound"}}]})", "t.json: a: audio.clip: no sound \"nosound\""},
      {R"({"objects": [{"include": "../game.json"}]})",
       "t.json: (scene): include: expected a scene file name such as \"prefabs/pause_corner.json\""},
      {R"({"objects": [{"include": "prefabs/none.json"}]})",
       "t.json: (scene): include: no scene file \"prefabs/none.json\""},
      {R"({"objects": [{"name": "a", "children": [{"name": "b", "survive": true}]}]})",
       "t.json: a/b: survive: only root objects can survive loads"},
      {R"({"objects": [{"name": "a", "modal": 1}]})", "t.json: a: modal: expected true or false, got 1"},
  };
  for (const auto& c : cases) {
    LoadResult r = readSceneText("t.json", c.text, "t", -1);
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.errors[0].substr(0, std::string(c.error).size()), c.error) << c.text;
  }
}

TEST_F(EngineTest, ValidFileBuildsObjectsComponentsAndReferences) {
  LoadResult r = readScene("first", 0);
  ASSERT_TRUE(r.ok()) << r.errors[0];
  auto built = buildScene(r);
  Object* root = built->findPath("root");
  ASSERT_NE(root, nullptr);
  EXPECT_FLOAT_EQ(root->localRotation(), 90);
  EXPECT_FLOAT_EQ(root->localScale().z, 1);
  EXPECT_EQ(built->findPath("root/corner")->tag(), "shared");
  Probe* probe = built->find<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->other.get(), built->findPath("root/child"));
}

TEST_F(EngineTest, SceneThatFailsIsNotEnteredAndTheCurrentOneGoesOn) {
  ASSERT_TRUE(enter("second"));
  frames(1);
  ASSERT_TRUE(SceneManager::get().load("broken"));
  frames(2);
  EXPECT_EQ(scene().name(), "second");
  EXPECT_TRUE(Log::contains("scenes/broken.json: a: NoSuchType: unknown component type \"NoSuchType\""));
  EXPECT_TRUE(Log::contains("scene \"broken\" not entered: 1 error"));
}

TEST_F(EngineTest, NamesOutsideTheSceneListNeverBecomePaths) {
  ASSERT_TRUE(enter("second"));
  EXPECT_FALSE(SceneManager::get().load("../../etc/passwd"));
  EXPECT_FALSE(SceneManager::get().load("prefabs/corner"));
  EXPECT_FALSE(SceneManager::get().loadIndex(3));
  EXPECT_FALSE(SceneManager::get().loadIndex(-1));
  frames(2);
  EXPECT_EQ(scene().name(), "second");
}

}  // namespace
}  // namespace fb
