/*
 * Judges screenshots by comparing them pixel by pixel. expectShots picks the check from the second
 * word; each check loads its files with loadShot and turns a pair of shots into a box round their
 * differing pixels. A check that holds simply returns, while a failed one, an unreadable file or a
 * size mismatch throws ScriptError.
 */
#include "platform/headless/shot_expectations.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/lookup/target.hpp"
#include "platform/sdl/png_file.hpp"

namespace fb {

// Declared outside the unnamed namespace, since inside it this would name a separate function
// local to this file.
float parseNumber(const std::string& word);

namespace {

struct PixelBox {
  // Both edges count, so left 10 and right 12 make a width of 3; the defaults 0 and -1 give the
  // empty box.
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty while right < left
  bool empty() const { return right < left; }
  int width() const { return empty() ? 0 : right - left + 1; }
  bool contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
  void add(int x, int y) {
    // The first pixel replaces the defaults; merging with them would stretch the box to the corner
    // (0, 0).
    if (empty()) {
      *this = {x, y, x, y};
      return;
    }
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
};

PngImage loadShot(const std::string& dir, const std::string& name) {
  PngImage image;
  std::string error;
  // Only the last part of name is kept, so "a/b.png" is read as b.png directly in dir.
  const std::string path = (std::filesystem::path(dir) / std::filesystem::path(name).filename()).string();
  if (!readPng(path, image, error)) throw ScriptError(error);
  return image;
}

void requireSameSize(const PngImage& a, const PngImage& b) {
  if (a.width != b.width || a.height != b.height) throw ScriptError("the screenshots differ in size");
}

// The box round the pixels in which the two shots differ.
PixelBox drawnBox(const PngImage& with, const PngImage& without) {
  requireSameSize(with, without);
  PixelBox box;
  for (int y = 0; y < with.height; ++y) {
    for (int x = 0; x < with.width; ++x) {
      if (with.at(x, y) != without.at(x, y)) box.add(x, y);
    }
  }
  return box;
}

void expectWithin(const std::vector<std::string>& w, const std::string& dir) {
  if (w.size() < 5) throw ScriptError("drawn-within needs a screenshot and the two taken without A and without B");
  const PngImage shot = loadShot(dir, w[2]), withoutA = loadShot(dir, w[3]), withoutB = loadShot(dir, w[4]);
  // The loop below reads both images at the same coordinates; drawnBox makes this check for
  // withoutB only.
  requireSameSize(shot, withoutA);
  const PixelBox bounds = drawnBox(shot, withoutB);
  if (bounds.empty()) throw ScriptError(w[4] + " is the same as " + w[2] + ": B draws nothing");
  int outside = 0, firstX = 0, firstY = 0, drawn = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.at(x, y) == withoutA.at(x, y)) continue;
      ++drawn;
      if (bounds.contains(x, y)) continue;
      // Rows are scanned from y 0 up, so the pixel reported is the first by y, then by x.
      if (outside++ == 0) firstX = x, firstY = y;
    }
  }
  // Without this, an A that draws nothing would pass, having no pixel outside the box.
  if (drawn == 0) throw ScriptError(w[3] + " is the same as " + w[2] + ": A draws nothing");
  if (outside == 0) return;
  throw ScriptError(std::to_string(outside) + " of the " + std::to_string(drawn) +
                    " pixels A draws lie outside B's box (x " + std::to_string(bounds.left) + "-" +
                    std::to_string(bounds.right) + ", y " + std::to_string(bounds.top) + "-" +
                    std::to_string(bounds.bottom) + "), the first at (" + std::to_string(firstX) + ", " +
                    std::to_string(firstY) + ")");
}

void expectWidthRatio(const std::vector<std::string>& w, const std::string& dir) {
  if (w.size() < 7) throw ScriptError("drawn-width-ratio needs two pairs of screenshots and the least ratio");
  const int now = drawnBox(loadShot(dir, w[2]), loadShot(dir, w[3])).width();
  const int then = drawnBox(loadShot(dir, w[4]), loadShot(dir, w[5])).width();
  const float least = parseNumber(w[6]);
  // Guards the division below. An empty first pair needs no such check: its ratio is 0, which
  // fails any MIN above 0.
  if (then == 0) throw ScriptError(w[5] + " is the same as " + w[4] + ": nothing to compare with");
  const float ratio = static_cast<float>(now) / static_cast<float>(then);
  // Widths of 30 against 40 give 0.75, which passes a MIN of 0.7 and fails 0.8.
  if (ratio >= least) return;
  throw ScriptError("expected at least " + w[6] + " times as wide, got " + std::to_string(now) + " pixels against " +
                    std::to_string(then) + " (" + std::to_string(ratio) + ")");
}

}  // namespace

// Needs at least two words; any name but drawn-within runs the width check.
void expectShots(const std::vector<std::string>& w, const std::string& screenshotDir) {
  if (w[1] == "drawn-within") {
    expectWithin(w, screenshotDir);
  } else {
    expectWidthRatio(w, screenshotDir);
  }
}

}  // namespace fb
