#include "platform/sdl/raster_crop.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/core/image_info.hpp"

namespace fb {
namespace {

// Removes every name="..." (or '...') attribute from the start tag text.
void removeAttribute(std::string& tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string::npos) {
    size_t eq = at + name.size();
    while (eq < tag.size() && isXmlBlank(tag[eq])) ++eq;
    if (at == 0 || !isXmlBlank(tag[at - 1]) || eq >= tag.size() || tag[eq] != '=') {
      at += name.size();  // part of another name (stroke-width) or a value
      continue;
    }
    size_t quote = eq + 1;
    while (quote < tag.size() && isXmlBlank(tag[quote])) ++quote;
    if (quote >= tag.size() || (tag[quote] != '"' && tag[quote] != '\'')) return;
    const size_t close = tag.find(tag[quote], quote + 1);
    if (close == std::string::npos) return;
    tag.erase(at - 1, close + 1 - (at - 1));
    at -= 1;
  }
}

// The raster pixels [first, last) under the target pixels [0, target) of a span drawn from
// start over length target pixels, one more each side, within [0, pixels].
std::pair<int, int> visibleSpan(float start, float length, int pixels, int target) {
  const double perPixel = static_cast<double>(pixels) / static_cast<double>(length);
  const double first = std::floor((0.0 - static_cast<double>(start)) * perPixel) - 1.0;
  const double last = std::ceil((static_cast<double>(target) - static_cast<double>(start)) * perPixel) + 1.0;
  return {static_cast<int>(std::clamp(first, 0.0, static_cast<double>(pixels))),
          static_cast<int>(std::clamp(last, 0.0, static_cast<double>(pixels)))};
}

}  // namespace

PixelRect RasterCrop::visible(const SDL_FRect& dst, int width, int height, int targetWidth, int targetHeight) {
  if (width <= 0 || height <= 0 || dst.w <= 0 || dst.h <= 0) return {};
  if (dst.x >= static_cast<float>(targetWidth) || dst.x + dst.w <= 0 || dst.y >= static_cast<float>(targetHeight) ||
      dst.y + dst.h <= 0) {
    return {};
  }
  const auto [x0, x1] = visibleSpan(dst.x, dst.w, width, targetWidth);
  const auto [y0, y1] = visibleSpan(dst.y, dst.h, height, targetHeight);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FRect RasterCrop::place(const PixelRect& part, const SDL_FRect& dst, int width, int height) {
  const double kx = static_cast<double>(dst.w) / width, ky = static_cast<double>(dst.h) / height;
  return {static_cast<float>(dst.x + part.x * kx), static_cast<float>(dst.y + part.y * ky),
          static_cast<float>(part.width * kx), static_cast<float>(part.height * ky)};
}

float RasterCrop::rasterScale(Vec2 natural, int width, int height) {
  if (natural.x <= 0 || natural.y <= 0) return 0;
  return std::max(static_cast<float>(width) / natural.x, static_cast<float>(height) / natural.y);
}

std::optional<std::string> RasterCrop::svg(std::string_view svg, Vec2 natural, float scale, const PixelRect& part) {
  if (part.empty() || !(scale > 0) || natural.x <= 0 || natural.y <= 0) return std::nullopt;
  const std::optional<SvgRoot> root = svgRoot(svg);
  if (!root) return std::nullopt;
  const std::array<float, 4> box = root->viewBox.value_or(std::array<float, 4>{0, 0, natural.x, natural.y});
  // Units of the viewBox per pixel of the picture; a box of another shape would be fitted
  // into the picture with margins, which a cut box would not reproduce.
  const double kx = box[2] / natural.x, ky = box[3] / natural.y;
  if (!(kx > 0) || std::fabs(kx - ky) > 1e-4 * kx) return std::nullopt;
  const double w = part.width / static_cast<double>(scale), h = part.height / static_cast<double>(scale);
  const double x = box[0] + part.x / static_cast<double>(scale) * kx;
  const double y = box[1] + part.y / static_cast<double>(scale) * ky;
  std::string tag(svg.substr(root->begin, root->end - root->begin));  // "<svg ..." up to its '>'
  for (std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"}) removeAttribute(tag, name);
  char size[200];
  std::snprintf(size, sizeof size, " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"", w, h, x, y,
                w * kx, h * ky);
  tag.insert(4, size);
  std::string out;
  out.reserve(svg.size() + 100);
  out.append(svg.substr(0, root->begin)).append(tag).append(svg.substr(root->end));
  return out;
}

}  // namespace fb
