// Scene files: reading and checking any text, and building what passes, must end in a
// description or errors, never in a crash, a hang or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_loader.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The game's own assets, so includes, images and sounds named by an input can resolve.
  fb::Assets::get().setRoots({FB_ASSET_DIR});
  fb::Log::setQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fb::LoadResult r = fb::readSceneText("scenes/fuzz.json", text, "fuzz", -1);
  if (r.ok()) {
    auto scene = fb::buildScene(r);  // built, never woken: no component code runs
  }
  return 0;
}
