#pragma once
// A fresh engine over the game's own assets and scene order (the build's assets folder),
// with recording adverts and links, a memory-only store and a new game record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flow/game_manager.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/engine.hpp"
#include "platform/services/adverts.hpp"
#include "platform/services/links.hpp"
#include "support/engine_fixture.hpp"

namespace fb::test {

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Runs n frames of 1/60 s.
  void frames(int n);
  /// Runs the frames of `seconds` of game time.
  void seconds(float s);
  Scene& scene() { return SceneManager::get().current(); }
  /// Enters a scene at once and runs its first frame (its start handlers).
  void enterAndStart(const std::string& name);
  /// Like a restart of the process: scenes, survivors and the game record are dropped.
  void endRun();
  int adCount(AdRequest kind) const { return adverts.count(kind); }

  std::unique_ptr<Engine> engine;
  RecordingAdverts adverts;
  RecordingLinkOpener links;
};

}  // namespace fb::test
