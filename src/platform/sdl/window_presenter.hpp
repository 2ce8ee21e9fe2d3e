#pragma once
// The present-phase system of the desktop window: clears, draws the current scene and the
// survivors over the renderer's whole output, the scene's backdrop filling it around the
// 9:16 view in its middle (pixels, so a high-DPI back buffer is drawn at full resolution),
// and presents, then makes a few pictures of the scene being prepared (SceneManager::prepare)
// within a few milliseconds. Can capture the frame to a PNG
// just before presenting.
#include <SDL.h>

#include <optional>
#include <string>

#include "platform/engine.hpp"
#include "platform/sdl/raster_disk_cache.hpp"
#include "platform/sdl/scene_renderer.hpp"

namespace fb {

class WindowPresenter : public FrameSystem {
 public:
  /// rastersOnDisk: SVG rasters are also kept in the user's cache folder (not where that
  /// folder is in memory, as in a browser).
  WindowPresenter(SDL_Renderer* renderer, bool rastersOnDisk);
  void run(float deltaSeconds) override;
  /// The next presented frame is also written to path.
  void captureNext(std::string path) { capturePath_ = std::move(path); }
  /// Frames presented so far.
  int presented() const { return presented_; }
  SceneRenderer& scene() { return scene_; }

 private:
  void capture();
  SDL_Renderer* renderer_;
  std::optional<RasterDiskCache> rasters_;  // the window's SVG rasters kept between runs
  SceneRenderer scene_;
  std::string capturePath_;
  int presented_ = 0;
};

}  // namespace fb
