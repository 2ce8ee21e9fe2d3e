#include "platform/headless/photo_expectations.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/core/object.hpp"
#include "platform/headless/target.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/photo.hpp"
#include "platform/render/view.hpp"
#include "platform/sdl/png_file.hpp"

namespace fb {

int parseInt(const std::string& word);
float parseNumber(const std::string& word);

namespace {

std::string hex(uint32_t rgba) {
  char text[16];
  std::snprintf(text, sizeof text, "#%08X", rgba);
  return text;
}

PngImage load(const std::string& path) {
  PngImage image;
  std::string error;
  if (!readPng(path, image, error)) throw ScriptError(error);
  return image;
}

// A world point to a pixel of a 540x960 picture of the 9:16 view.
void pixelOf(Vec3 world, const PngImage& image, int& x, int& y) {
  const View view = View::letterbox(image.width, image.height);
  const float ppu = static_cast<float>(view.viewport.height) / (2 * Camera::kHalfHeight);
  x = view.viewport.x + static_cast<int>(std::floor(view.viewport.width / 2.0f + world.x * ppu));
  y = view.viewport.y + static_cast<int>(std::floor(view.viewport.height / 2.0f - world.y * ppu));
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) throw ScriptError("the point is outside the picture");
}

}  // namespace

void expectPhoto(const std::vector<std::string>& w, const std::string& screenshotDir) {
  const std::string& last = PhotoAlbum::get().lastPath();
  if (last.empty()) throw ScriptError("no picture saved in this run");
  if (w[1] == "photo") {
    const int wantW = parseInt(w.at(2)), wantH = parseInt(w.at(3));
    int width = 0, height = 0;
    if (!readPngHeader(last, width, height)) throw ScriptError(last + " is not a PNG file");
    if (width != wantW || height != wantH) {
      throw ScriptError("expected " + w[2] + "x" + w[3] + ", got " + std::to_string(width) + "x" +
                        std::to_string(height));
    }
    return;
  }
  // photo-matches FILE TARGET|X Y true|false
  if (w.size() < 5) throw ScriptError("photo-matches needs a file, a target and true or false");
  const std::string shotPath = (std::filesystem::path(screenshotDir) / std::filesystem::path(w[2]).filename()).string();
  Vec3 at{0, 0, 0};
  size_t flag = 4;
  if (w.size() >= 6) {
    at = {parseNumber(w[3]), parseNumber(w[4]), 0};
    flag = 5;
  } else {
    at = requireTarget(w[3]).position();
  }
  if (w[flag] != "true" && w[flag] != "false") throw ScriptError("\"" + w[flag] + "\" is not true or false");
  const PngImage photo = load(last);
  const PngImage shot = load(shotPath);
  if (photo.width != shot.width || photo.height != shot.height)
    throw ScriptError("the picture and the screenshot differ in size");
  int x = 0, y = 0;
  pixelOf(at, photo, x, y);
  const bool same = photo.at(x, y) == shot.at(x, y);
  if (same != (w[flag] == "true")) {
    throw ScriptError(std::string("expected ") + (same ? "different" : "the same") + " colours, got " +
                      hex(photo.at(x, y)) + " in the picture and " + hex(shot.at(x, y)) + " in the screenshot");
  }
}

}  // namespace fb
