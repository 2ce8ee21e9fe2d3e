#include "platform/core/image_info.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/asset_limits.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"

namespace fb {
namespace {

constexpr float kPixelsPerUnit = 100.0f;

// The quoted value of an attribute of tag (whose blanks are all spaces); nullopt when absent.
std::optional<std::string> attribute(const std::string& tag, const char* name) {
  const std::string key = std::string(" ") + name + "=";
  size_t at = tag.find(key);
  if (at == std::string::npos) return std::nullopt;
  at += key.size();
  if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return std::nullopt;
  const size_t end = tag.find(tag[at], at + 1);
  if (end == std::string::npos) return std::nullopt;
  return tag.substr(at + 1, end - at - 1);
}

// A numeric attribute of the <svg> element ("540", "540px", "5.4e2"); nullopt when absent or
// in a unit other than pixels.
std::optional<float> svgLength(const std::string& tag, const char* name) {
  const auto value = attribute(tag, name);
  if (!value) return std::nullopt;
  char* rest = nullptr;
  const float v = std::strtof(value->c_str(), &rest);
  if (rest == value->c_str()) return std::nullopt;
  const std::string unit(rest);
  if (!unit.empty() && unit != "px") return std::nullopt;
  return v;
}

// The four numbers of the viewBox attribute of tag: x, y, width, height.
std::optional<std::array<float, 4>> svgViewBox(const std::string& tag) {
  const auto value = attribute(tag, "viewBox");
  if (!value) return std::nullopt;
  const char* p = value->c_str();  // strtof stops at the terminating zero
  std::array<float, 4> v{};
  for (float& f : v) {
    while (*p == ' ' || *p == ',') ++p;
    char* rest = nullptr;
    f = std::strtof(p, &rest);
    if (rest == p) return std::nullopt;
    p = rest;
  }
  return v;
}

std::optional<Vec2> svgViewBoxSize(const std::string& tag) {
  const auto box = svgViewBox(tag);
  if (!box) return std::nullopt;
  return Vec2{(*box)[2], (*box)[3]};
}

// Where the root <svg> element starts: the first "<svg" followed by a blank, '>' or '/'
// outside comments; npos when there is none.
size_t svgTagStart(std::string_view text) {
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    if (text.substr(at, 4) == "<!--") {
      const size_t end = text.find("-->", at + 4);
      if (end == std::string_view::npos) return std::string_view::npos;
      at = end + 3;
      continue;
    }
    if (text.substr(at, 4) == "<svg" && at + 4 < text.size()) {
      const char next = text[at + 4];
      if (isXmlBlank(next) || next == '>' || next == '/') return at;
    }
    ++at;
  }
  return std::string_view::npos;
}

// The attributes of the tag from text[start] ('<svg') to text[end] ('>'), every blank a
// space and one leading it, so the attribute search matches the first attribute too.
std::string attributesOf(std::string_view text, size_t start, size_t end) {
  std::string tag(text.substr(start + 4, end - start - 4));
  for (char& c : tag) {
    if (isXmlBlank(c)) c = ' ';
  }
  tag.insert(tag.begin(), ' ');
  return tag;
}

bool pictureSize(float v) {
  return std::isfinite(v) && v > 0;
}

// A problem when the size cannot be decoded as a picture; empty when it can.
std::string sizeProblem(Vec2 px) {
  if (!pictureSize(px.x) || !pictureSize(px.y)) return "no picture size (width and height must be above 0)";
  constexpr float kSide = static_cast<float>(AssetLimits::kMaxImageSide);
  if (std::ceil(px.x) > kSide || std::ceil(px.y) > kSide) {
    char text[160];
    std::snprintf(text, sizeof text, "%.0fx%.0f pixels, larger than the %dx%d limit", std::ceil(px.x), std::ceil(px.y),
                  AssetLimits::kMaxImageSide, AssetLimits::kMaxImageSide);
    return text;
  }
  return "";
}

ImageHeader checked(Vec2 px) {
  ImageHeader h;
  h.problem = sizeProblem(px);
  if (h.ok()) h.pixels = px;
  return h;
}

ImageHeader refused(std::string why) {
  ImageHeader h;
  h.problem = std::move(why);
  return h;
}

}  // namespace

ImageHeader sniffSvg(std::string_view text) {
  // The SVG decoder reads up to the first zero byte: what follows would be sized here and
  // never drawn.
  if (text.find('\0') != std::string_view::npos) return refused("not an SVG picture (holds a zero byte)");
  const size_t start = svgTagStart(text);
  if (start == std::string_view::npos) return refused("not an SVG picture (no <svg> tag)");
  const size_t end = text.find('>', start);
  if (end == std::string_view::npos) return refused("not an SVG picture (the <svg> tag is cut off)");
  // A file cut off after its tag would draw only the shapes before the cut.
  const bool empty = text[end - 1] == '/';
  if (!empty && text.find("</svg", end) == std::string_view::npos) {
    return refused("not an SVG picture (cut off: no </svg> end tag)");
  }
  const std::string tag = attributesOf(text, start, end);
  const auto w = svgLength(tag, "width");
  const auto h = svgLength(tag, "height");
  if (w && h) return checked({*w, *h});
  if (auto box = svgViewBoxSize(tag)) return checked(*box);
  return refused("no picture size (the <svg> tag needs width and height, or a viewBox)");
}

std::optional<SvgRoot> svgRoot(std::string_view text) {
  const size_t start = svgTagStart(text);
  if (start == std::string_view::npos) return std::nullopt;
  const size_t end = text.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  return SvgRoot{start, end, svgViewBox(attributesOf(text, start, end))};
}

ImageHeader sniffPng(std::string_view bytes) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
    return refused("not a PNG picture (no PNG signature)");
  }
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return refused("not a PNG picture (cut off before its size)");
  // Width and height are the first two big-endian words of the IHDR chunk.
  auto word = [&](size_t at) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    return static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 | static_cast<uint32_t>(b[2]) << 8 |
           static_cast<uint32_t>(b[3]);
  };
  return checked({static_cast<float>(word(16)), static_cast<float>(word(20))});
}

std::optional<std::string> readImageFile(const std::filesystem::path& path, std::string& problem) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    problem = "cannot be read (" + ec.message() + ")";
    return std::nullopt;
  }
  if (size == 0) {
    problem = "empty file";
    return std::nullopt;
  }
  if (size > AssetLimits::kMaxImageFileBytes) {
    problem = std::to_string(size) + " bytes, larger than the " +
              std::to_string(AssetLimits::kMaxImageFileBytes >> 20) + " MiB limit";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  if (bytes.size() != size) {
    problem = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

ImageHeader readImageHeader(const std::filesystem::path& path) {
  std::string problem;
  const auto bytes = readImageFile(path, problem);
  if (!bytes) return refused(problem);
  return path.extension() == ".png" ? sniffPng(*bytes) : sniffSvg(*bytes);
}

std::string imageFileName(const Image& image, const std::filesystem::path& path) {
  return "art/" + image.path() + path.extension().string();
}

void reportImageProblems(const std::vector<std::string>& names) {
  static std::mutex mutex;
  static std::unordered_set<uint32_t> reported;
  for (const auto& name : names) {
    const Image image(name);
    const ImageHeader header = imageHeader(image);
    if (header.ok()) continue;
    std::lock_guard lock(mutex);
    if (!reported.insert(image.id()).second) continue;
    const auto path = Assets::get().image(name);
    Log::error((path ? imageFileName(image, *path) : "art/" + name) + ": " + header.problem);
  }
}

namespace {
struct HeaderCache {
  std::mutex mutex;
  std::unordered_map<uint32_t, ImageHeader> headers;
};
HeaderCache& headerCache() {
  static HeaderCache cache;
  return cache;
}
}  // namespace

ImageHeader imageHeader(const Image& image) {
  if (image.empty()) return refused("no image");
  HeaderCache& cache = headerCache();
  std::lock_guard lock(cache.mutex);
  if (auto it = cache.headers.find(image.id()); it != cache.headers.end()) return it->second;
  const auto path = Assets::get().image(image.path());
  ImageHeader h = path ? readImageHeader(*path) : refused("no image \"" + image.path() + "\"");
  return cache.headers.emplace(image.id(), std::move(h)).first->second;
}

void setRuntimeImageHeader(const Image& image, Vec2 pixels) {
  if (image.empty()) return;
  HeaderCache& cache = headerCache();
  std::lock_guard lock(cache.mutex);
  ImageHeader h = pixels.x > 0 && pixels.y > 0 ? checked(pixels) : refused("no image \"" + image.path() + "\"");
  cache.headers.insert_or_assign(image.id(), std::move(h));
}

Vec2 imagePixelSize(const Image& image) {
  return imageHeader(image).pixels;
}

Vec2 imageWorldSize(const Image& image) {
  return imagePixelSize(image) / kPixelsPerUnit;
}

}  // namespace fb
