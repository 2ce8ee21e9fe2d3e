/*
 * Finds an image's size from the head of its file, without decoding the picture. imagePixelSize()
 * resolves the path, picks the PNG or SVG reader by extension and caches the result by image id;
 * imageWorldSize() only scales it. The readers answer (0, 0) when they find no size, and that
 * answer is cached like any other.
 */
#include "platform/render/image_info.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/core/assets.hpp"

namespace fb {
namespace {

constexpr float kPixelsPerUnit = 100.0f;

// Reads a numeric attribute of the <svg> element ("540", "540px", "5.4e2"); nullopt when
// absent or in a unit other than pixels.
std::optional<float> svgLength(const std::string& tag, const char* attribute) {
  // The leading space keeps "width" from matching inside "stroke-width"; svgPixels() has turned
  // line breaks and tabs into spaces for this.
  const std::string key = std::string(" ") + attribute + "=";
  size_t at = tag.find(key);
  if (at == std::string::npos) return std::nullopt;
  at += key.size();
  if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return std::nullopt;
  const char quote = tag[at];
  const size_t end = tag.find(quote, at + 1);
  if (end == std::string::npos) return std::nullopt;
  const std::string value = tag.substr(at + 1, end - at - 1);
  char* rest = nullptr;
  const float v = std::strtof(value.c_str(), &rest);
  if (rest == value.c_str()) return std::nullopt;
  const std::string unit(rest);
  // "540px" gives 540; "100%" gives nothing, so svgPixels() falls back to the viewBox.
  if (!unit.empty() && unit != "px") return std::nullopt;
  return v;
}

std::optional<Vec2> svgViewBoxSize(const std::string& tag) {
  const size_t at = tag.find(" viewBox=");
  if (at == std::string::npos) return std::nullopt;
  // Skips the 9 characters of the search text and the opening quote; "0 0 540 960" then yields 540
  // by 960.
  const char* p = tag.c_str() + at + 10;
  float v[4];
  for (float& f : v) {
    while (*p == ' ' || *p == ',') ++p;
    char* rest = nullptr;
    f = std::strtof(p, &rest);
    if (rest == p) return std::nullopt;
    p = rest;
  }
  return Vec2{v[2], v[3]};
}

Vec2 svgPixels(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(8192, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // Cuts the zero padding after a short file; a file that did not open leaves an empty text and
  // ends as (0, 0).
  head.resize(static_cast<size_t>(in.gcount()));
  const size_t start = head.find("<svg");
  if (start == std::string::npos) return {0, 0};
  const size_t end = head.find('>', start);
  std::string tag = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
  for (char& c : tag) {
    if (c == '\n' || c == '\t' || c == '\r') c = ' ';
  }
  const auto w = svgLength(tag, "width");
  const auto h = svgLength(tag, "height");
  if (w && h) return {*w, *h};
  if (auto box = svgViewBoxSize(tag)) return *box;
  return {0, 0};
}

Vec2 pngPixels(const std::string& path) {
  // Width and height are the first two big-endian words of the IHDR chunk.
  std::ifstream in(path, std::ios::binary);
  unsigned char b[24] = {};
  in.read(reinterpret_cast<char*>(b), sizeof b);
  if (in.gcount() != sizeof b || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {0, 0};
  auto word = [&](int at) {
    // Bytes 0, 0, 2, 28 give 2 * 256 + 28 = 540. The casts keep the shifts unsigned, as a top byte
    // of 128 or more does not fit an int once shifted by 24.
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | static_cast<uint32_t>(b[at + 3]);
  };
  return {static_cast<float>(word(16)), static_cast<float>(word(20))};
}

}  // namespace

Vec2 imagePixelSize(const Image& image) {
  static std::mutex mutex;
  static std::unordered_map<uint32_t, Vec2> cache;
  if (image.empty()) return {0, 0};
  // Held through the file read, so two threads asking for the same image read it once.
  std::lock_guard lock(mutex);
  if (auto it = cache.find(image.id()); it != cache.end()) return it->second;
  Vec2 size{0, 0};
  if (auto path = Assets::get().image(image.path())) {
    const std::string p = path->string();
    size = path->extension() == ".png" ? pngPixels(p) : svgPixels(p);
  }
  cache.emplace(image.id(), size);
  return size;
}

Vec2 imageWorldSize(const Image& image) {
  return imagePixelSize(image) / kPixelsPerUnit;
}

}  // namespace fb
