#include "platform/sdl/window_presenter.hpp"

#include <SDL_image.h>

#include <filesystem>

#include "platform/core/log.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/render/view.hpp"

namespace fb {
namespace {
// The next scene's pictures made per frame at most (one picture may run over): a frame
// of a 60 Hz loop keeps room for its own work.
constexpr double kPrepareSecondsPerFrame = 0.006;
}  // namespace

WindowPresenter::WindowPresenter(SDL_Renderer* renderer, bool rastersOnDisk) : renderer_(renderer), scene_(renderer) {
  if (auto folder = rastersOnDisk ? RasterDiskCache::userFolder() : std::nullopt) {
    rasters_.emplace(*folder);
    scene_.textures().keepRastersIn(&*rasters_);
  }
}

void WindowPresenter::run(float) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const View view = View::letterbox(w, h);
  scene_.clear();
  scene_.drawCurrent(view);
  if (!capturePath_.empty()) capture();
  SDL_RenderPresent(renderer_);
  // After the present, so the frame on screen is not held back by it.
  scene_.prepare(SceneManager::get().prepared(), view, kPrepareSecondsPerFrame);
  if (++presented_ == 120) {
    Log::debug("frame 120 drew " + std::to_string(scene_.itemsDrawn()) + " items over " +
               std::to_string(static_cast<long>(scene_.pixelsDrawn())) + " pixels");
  }
}

void WindowPresenter::capture() {
  // Read back before presenting: after SDL_RenderPresent the back buffer is undefined.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0) {
    std::error_code ec;
    // With the error code this does not throw; if the folder is still lacking, the save below
    // fails and is logged.
    std::filesystem::create_directories(std::filesystem::path(capturePath_).parent_path(), ec);
    if (IMG_SavePNG(s, capturePath_.c_str()) != 0) Log::error("screenshot: cannot write " + capturePath_);
  } else {
    Log::error(std::string("screenshot: ") + SDL_GetError());
  }
  SDL_FreeSurface(s);
  // Cleared after a failure too, so one request means one attempt.
  capturePath_.clear();
}

}  // namespace fb
