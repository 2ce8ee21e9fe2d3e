#include "platform/web/web_backend.hpp"

#include <emscripten.h>

#include <utility>

#include "platform/engine.hpp"
#include "platform/render/photo.hpp"
#include "platform/web/web_download.hpp"
#include "platform/web/web_motion.hpp"

namespace fb {

void WebBackend::routePhotos(const std::string&) {
  // Pictures go to the browser as downloads, not into the saved store folder.
  PhotoAlbum::get().setFolder(WebDownload::kFolder);
  PhotoAlbum::get().setAfterSave(&WebDownload::offer);
}

void WebBackend::attach(Engine& engine) {
  WebMotion::follow();  // before the first scene starts its looping decorations
  engine.addSystem(Phase::Present, page_, PhaseSlot::WebPage);
  // Before the window and the first scene, so the startup music starts on Web Audio.
  if (soundOutput_.open()) {
    AudioBackend::set(&sound_);
    engine.addSystem(Phase::Present, sound_, PhaseSlot::Audio);
  }
}

void WebBackend::runFrames(FrameStep step, std::function<double()>) {
  // Static: the browser calls the frame after this function has unwound. The browser
  // paces the animation frames itself.
  static FrameStep frame;
  frame = std::move(step);
  emscripten_set_main_loop(
      [] {
        if (!frame()) emscripten_cancel_main_loop();
      },
      0, true);
}

}  // namespace fb
