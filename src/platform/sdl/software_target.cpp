/*
 * Draws the current scene into an SDL surface in memory and hands the result on as a PNG, a
 * runtime image or a single pixel. Both draw calls go through Impl::open, which keeps the surface,
 * renderer and SceneRenderer while the size stays the same and replaces all three when it changes.
 * They share that one surface, so the reading methods see whichever drawing came last.
 */
#include "platform/sdl/software_target.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/core/runtime_images.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/view.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_libraries.hpp"

namespace fb {

struct SoftwareTarget::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneRenderer> scene;

  // A surface of the window's size; a new size makes a new surface and renderer.
  bool open(int width, int height, std::string& error) {
    // A renderer is made only on an existing surface, so testing it covers both pointers.
    if (renderer && surface->w == width && surface->h == height) return true;
    release();
    SdlLibraries::ensureImage();
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
      error = std::string("no surface: ") + SDL_GetError();
      return false;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
      error = std::string("no software renderer: ") + SDL_GetError();
      return false;
    }
    scene = std::make_unique<SceneRenderer>(renderer);
    return true;
  }

  void release() {
    scene.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it goes before it.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    // Cleared pointers let release run again, from open or the destructor.
    renderer = nullptr;
    surface = nullptr;
  }

  ~Impl() { release(); }
};

SoftwareTarget::SoftwareTarget() : impl_(std::make_unique<Impl>()) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it.
SoftwareTarget::~SoftwareTarget() = default;

SoftwareTarget& SoftwareTarget::get() {
  static SoftwareTarget t;
  return t;
}

namespace {
// Registered as a function, so naming it does not build the target; the first call does.
SnapshotTarget& makeSoftwareTarget() {
  return SoftwareTarget::get();
}
// Screenshots and photos reach this target through render/'s interface.
[[maybe_unused]] const bool registered = (registerSnapshotTarget(makeSoftwareTarget), true);
}  // namespace

bool SoftwareTarget::drawCurrent(std::string& error) {
  const int width = Camera::windowWidth();
  const int height = Camera::windowHeight();
  if (!impl_->open(width, height, error)) return false;
  const View view = View::letterbox(width, height);
  impl_->scene->clear();
  impl_->scene->drawCurrent(view);
  // SDL queues draw commands; the flush runs them, so the surface's pixels are complete for the
  // readers.
  SDL_RenderFlush(impl_->renderer);
  return true;
}

bool SoftwareTarget::drawWithoutInterface(std::string& error) {
  // The design size's half: the size screenshots have, whatever the window.
  constexpr int kPhotoWidth = 540;
  constexpr int kPhotoHeight = 960;
  // With a window of another size this drops the window-sized surface and its rasters, and the
  // next drawCurrent makes them anew.
  if (!impl_->open(kPhotoWidth, kPhotoHeight, error)) return false;
  const View view = View::letterbox(kPhotoWidth, kPhotoHeight);
  impl_->scene->clear();
  impl_->scene->drawCurrent(view, DrawFilter::WithoutInterface);
  SDL_RenderFlush(impl_->renderer);
  return true;
}

bool SoftwareTarget::savePng(const std::string& path, std::string& error) {
  if (!impl_->surface) {
    error = "nothing drawn";
    return false;
  }
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A failure in ec is not reported here; it shows when the PNG cannot be written.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (IMG_SavePNG(impl_->surface, path.c_str()) != 0) {
    error = "cannot write " + path + ": " + SDL_GetError();
    return false;
  }
  return true;
}

bool SoftwareTarget::keepAsImage(const Image& image, std::string& error) {
  SDL_Surface* s = impl_->surface;
  if (!s) {
    error = "nothing drawn";
    return false;
  }
  // A surface made with SDL_CreateRGBSurfaceWithFormat needs no lock (no RLE), ARGB8888.
  return RuntimeImages::get().put(image, s->w, s->h, static_cast<const uint32_t*>(s->pixels), s->pitch, error);
}

uint32_t SoftwareTarget::pixel(int x, int y) const {
  SDL_Surface* s = impl_->surface;
  // Zero also stands for a fully transparent black pixel.
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  // The pitch is in bytes, four to a pixel.
  const uint32_t argb = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
  // Moves alpha from the top byte to the bottom: 0xFF112233 becomes 0x112233FF.
  return argb << 8 | argb >> 24;
}

}  // namespace fb
