/*
 * Gives each flow test a fresh engine over the game's built assets. Globals are reset before the
 * manifest is loaded and handed on, and the recorders are in place before the engine exists.
 * Teardown ends the run, drops the engine and only then unhooks the recorders.
 */
#include "unit/flow/flow_fixture.hpp"

#include <cmath>

#include "platform/services/application.hpp"

namespace fb::test {

void FlowTest::SetUp() {
  resetEngineGlobals();
  Assets::get().setRoots({FB_BUILD_ASSETS});
  std::string error;
  auto manifest = loadManifest(FB_BUILD_ASSETS "/game.json", error);
  ASSERT_TRUE(manifest) << error;
  Application::setIdentifier(manifest->appId);
  Application::resetQuit();
  SceneManager::get().setManifest(*manifest);
  Adverts::set(&adverts);
  LinkOpener::set(&links);
  GameManager::resetForTests();
  engine = std::make_unique<Engine>();
}

void FlowTest::TearDown() {
  endRun();
  engine.reset();
  Adverts::set(nullptr);
  LinkOpener::set(nullptr);
}

void FlowTest::frames(int n) {
  for (int i = 0; i < n; ++i) engine->frame(1.0f / 60.0f);
}

void FlowTest::seconds(float s) {
  // Rounding keeps float error from losing a frame: 1.1 s is 66 frames.
  frames(static_cast<int>(std::lround(s * 60.0f)));
}

void FlowTest::enterAndStart(const std::string& name) {
  ASSERT_TRUE(SceneManager::get().enterNow(name)) << name;
  frames(1);
}

void FlowTest::endRun() {
  SceneManager::get().reset();
  Scheduler::get().clear();
  GameManager::resetForTests();
}

}  // namespace fb::test
