#pragma once
// Opens the shipped game for a benchmark: the source and build asset folders and the scene
// list of assets/game.json, as the game itself starts.
#include <string>

#include "platform/core/assets.hpp"
#include "platform/core/manifest.hpp"
#include "platform/core/scene_manager.hpp"

namespace fb::bench {

/// False, with the loader's message in error, when game.json does not load.
inline bool openGameContent(std::string& error) {
  Assets::get().setRoots({FB_SOURCE_DIR "/assets", FB_BUILD_ASSETS});
  auto manifest = loadManifest(FB_SOURCE_DIR "/assets/game.json", error);
  if (!manifest) return false;
  SceneManager::get().setManifest(*manifest);
  return true;
}

}  // namespace fb::bench
