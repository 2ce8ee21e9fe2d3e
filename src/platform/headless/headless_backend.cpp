#include "platform/headless/headless_backend.hpp"

#include "platform/render/photo.hpp"

namespace fb {

void HeadlessBackend::routePhotos(const std::string&) {
  PhotoAlbum::get().setFolder(screenshotDir_);
}

void HeadlessBackend::runFrames(FrameStep step, std::function<double()>) {
  // No display to keep pace with: a fixed-step run goes as fast as it can.
  while (step()) {
  }
}

}  // namespace fb
