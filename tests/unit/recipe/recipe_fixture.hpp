#pragma once
// Engine tests over the game's real assets and scene order, for the recipe scenes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/game_manager.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/manifest.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "support/engine_fixture.hpp"

namespace fb::test {

class RecipeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameManager::resetForTests();
    Log::setQuiet(true);
    Assets::get().setRoots({FB_SOURCE_DIR "/assets", FB_BUILD_ASSETS});
    std::string error;
    auto manifest = loadManifest(FB_SOURCE_DIR "/assets/game.json", error);
    ASSERT_TRUE(manifest) << error;
    SceneManager::get().setManifest(*manifest);
  }
  void TearDown() override {
    Input::reset();
    Log::setQuiet(false);
    EngineTest::TearDown();
  }

  /// Enters a scene of the game and runs its first frame (its start handlers).
  void open(const std::string& name) {
    ASSERT_TRUE(enter(name));
    frames(1);
  }
  Object& object(const std::string& name) {
    Object* o = scene().findAny(name);
    if (!o) throw Missing("no object " + name + " in the test scene");
    return *o;
  }
  /// One frame with the primary pointer at a world point, held or not.
  void pointer(Vec3 world, bool down) {
    Input::setPointer(Camera::worldToScreen(world), down);
    frames(1);
  }
  /// Frames run until pred holds (at most limit); returns how many, or -1.
  int framesUntil(const std::function<bool()>& pred, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (pred()) return i;
    }
    return -1;
  }
  static int framesFor(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
};

}  // namespace fb::test
