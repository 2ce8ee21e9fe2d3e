#pragma once
// A fresh engine over the fixture assets (tests/fixtures/assets, then the build's own
// assets for art and sounds), with every engine-wide state reset (resetEngineGlobals).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/argtween/arg_tween_system.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/scheduler.hpp"
#include "platform/core/time.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/services/store.hpp"
#include "platform/tween/tween_system.hpp"

namespace fb::test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineGlobals();
    Assets::get().setRoots({FB_SOURCE_DIR "/tests/fixtures/assets", FB_BUILD_ASSETS});
    std::string error;
    auto manifest = loadManifest(FB_SOURCE_DIR "/tests/fixtures/assets/game.json", error);
    ASSERT_TRUE(manifest) << error;
    SceneManager::get().setManifest(*manifest);
    engine = std::make_unique<Engine>();
  }
  void TearDown() override {
    SceneManager::get().reset();
    Scheduler::get().clear();
    engine.reset();
  }

  /// Runs n frames of 1/60 s.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(1.0f / 60.0f);
  }
  Scene& scene() { return SceneManager::get().current(); }
  bool enter(const std::string& name) { return SceneManager::get().enterNow(name); }

  std::unique_ptr<Engine> engine;
};

}  // namespace fb::test
