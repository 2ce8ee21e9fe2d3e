/*
 * Checks saved pictures for the expectations `photo`, `photo-band` and `photo-matches`, always
 * starting from the last picture in the album. The first compares its size, the second a
 * horizontal band with another picture, the third a single pixel with a screenshot. Positions are
 * given in world units, and pixelOf turns them into pixels through the letterboxed view. Pictures
 * must be equal in size before their pixels are compared, and every failure here is thrown as a
 * ScriptError.
 */
#include "platform/headless/photo_expectations.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/core/object.hpp"
#include "platform/lookup/target.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/photo.hpp"
#include "platform/render/view.hpp"
#include "platform/sdl/png_file.hpp"

namespace fb {

// Defined in expectations.cpp and declared here by hand, so a changed signature must be changed in
// both places.
int parseInt(const std::string& word);
float parseNumber(const std::string& word);
bool parseBool(const std::string& word);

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
  // Scales by the viewport's height and flips y, as world y grows upwards and rows grow downwards.
  // Where the viewport fills a 540x960 picture, world (0, 0) lands on pixel (270, 480).
  const View view = View::letterbox(image.width, image.height);
  const float ppu = static_cast<float>(view.viewport.height) / (2 * Camera::kHalfHeight);
  // floor matters left of the viewport: -0.3 becomes -1, while a bare cast would round it to 0, a
  // pixel inside.
  x = view.viewport.x + static_cast<int>(std::floor(view.viewport.width / 2.0f + world.x * ppu));
  y = view.viewport.y + static_cast<int>(std::floor(view.viewport.height / 2.0f - world.y * ppu));
  // Tests against the whole picture, not the viewport, so a point in the bars beside the view is
  // accepted.
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) throw ScriptError("the point is outside the picture");
}

void requireSameSize(const PngImage& photo, const PngImage& other) {
  if (photo.width != other.width || photo.height != other.height)
    throw ScriptError("the picture and the one it is compared with differ in size");
}

// photo-band FILE|previous Y_TOP Y_BOTTOM true|false
void expectBand(const std::vector<std::string>& w, const std::string& screenshotDir, const PngImage& photo) {
  if (w.size() < 6) throw ScriptError("photo-band needs a file or previous, two heights and true or false");
  std::string otherPath = PhotoAlbum::get().previousPath();
  if (w[2] != "previous") {
    // Keeps only the file name, so "shots/a.png" is read as a.png in the screenshots folder.
    otherPath = (std::filesystem::path(screenshotDir) / std::filesystem::path(w[2]).filename()).string();
  } else if (otherPath.empty()) {
    throw ScriptError("no picture saved before the last one");
  }
  const float top = parseNumber(w[3]), bottom = parseNumber(w[4]);
  const bool want = parseBool(w[5]);
  // Heights are world y, where the top is the larger number; equal heights are refused too.
  if (bottom >= top) throw ScriptError("the band's top must lie above its bottom");
  const PngImage other = load(otherPath);
  requireSameSize(photo, other);
  const View view = View::letterbox(photo.width, photo.height);
  // Compares only the viewport's columns, so bars beside the view do not count.
  const int left = view.viewport.x, right = view.viewport.x + view.viewport.width;
  int centre = 0, firstRow = 0, lastRow = 0;
  // Only the rows are wanted; centre just receives the x that pixelOf also returns. A band edge
  // outside the picture throws here.
  pixelOf({0, top, 0}, photo, centre, firstRow);
  pixelOf({0, bottom, 0}, photo, centre, lastRow);
  int differing = 0, firstX = -1, firstY = -1;
  // Both edge rows belong to the band. The scan goes row by row, so the reported pixel is the
  // topmost difference, and the leftmost in its row.
  for (int y = firstRow; y <= lastRow; ++y) {
    for (int x = left; x < right; ++x) {
      if (photo.at(x, y) == other.at(x, y)) continue;
      if (differing++ == 0) firstX = x, firstY = y;
    }
  }
  if ((differing == 0) == want) return;
  if (want) {
    throw ScriptError("expected the same band, " + std::to_string(differing) + " pixels differ, the first at (" +
                      std::to_string(firstX) + ", " + std::to_string(firstY) + "): " + hex(photo.at(firstX, firstY)) +
                      " against " + hex(other.at(firstX, firstY)));
  }
  throw ScriptError("expected the bands to differ, every pixel is the same");
}

}  // namespace

void expectPhoto(const std::vector<std::string>& w, const std::string& screenshotDir) {
  const std::string& last = PhotoAlbum::get().lastPath();
  if (last.empty()) throw ScriptError("no picture saved in this run");
  if (w[1] == "photo") {
    const int wantW = parseInt(w.at(2)), wantH = parseInt(w.at(3));
    int width = 0, height = 0;
    // The size needs only the header, so the pixels are not loaded.
    if (!readPngHeader(last, width, height)) throw ScriptError(last + " is not a PNG file");
    if (width != wantW || height != wantH) {
      throw ScriptError("expected " + w[2] + "x" + w[3] + ", got " + std::to_string(width) + "x" +
                        std::to_string(height));
    }
    return;
  }
  if (w[1] == "photo-band") {
    expectBand(w, screenshotDir, load(last));
    return;
  }
  // photo-matches FILE TARGET|X Y true|false
  if (w.size() < 5) throw ScriptError("photo-matches needs a file, a target and true or false");
  const std::string shotPath = (std::filesystem::path(screenshotDir) / std::filesystem::path(w[2]).filename()).string();
  Vec3 at{0, 0, 0};
  // The word count picks the form. Five words hold a target in word 3 and the flag in word 4; six
  // hold X and Y in words 3 and 4, as in `expect photo-matches a.png 1 2 true`, and the flag in
  // word 5.
  size_t flag = 4;
  if (w.size() >= 6) {
    at = {parseNumber(w[3]), parseNumber(w[4]), 0};
    flag = 5;
  } else {
    at = requireTarget(w[3]).position();
  }
  const bool want = parseBool(w[flag]);
  const PngImage photo = load(last);
  const PngImage shot = load(shotPath);
  requireSameSize(photo, shot);
  int x = 0, y = 0;
  pixelOf(at, photo, x, y);
  // The colours must be identical, with no tolerance for a slightly different shade.
  const bool same = photo.at(x, y) == shot.at(x, y);
  if (same != want) {
    throw ScriptError(std::string("expected ") + (same ? "different" : "the same") + " colours, got " +
                      hex(photo.at(x, y)) + " in the picture and " + hex(shot.at(x, y)) + " in the screenshot");
  }
}

}  // namespace fb
