// Picture files: any bytes are sniffed as an SVG and as a PNG without reading past them;
// a header that passes gives a size within the limits, and decoding it (as the texture
// cache does) either gives a surface within the asked size or a reason.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/asset_limits.hpp"
#include "platform/core/image_info.hpp"
#include "platform/sdl/asset_check.hpp"

namespace {

// Small rasters keep each run fast; the sizes the game asks for are clamped the same way.
constexpr int kFuzzSide = 64;

void checkHeader(const fb::ImageHeader& h) {
  if (!h.ok()) {
    if (h.pixels.x != 0 || h.pixels.y != 0) std::abort();  // a refused picture has no size
    return;
  }
  constexpr float kSide = static_cast<float>(fb::AssetLimits::kMaxImageSide);
  if (!(h.pixels.x > 0 && h.pixels.y > 0 && std::ceil(h.pixels.x) <= kSide && std::ceil(h.pixels.y) <= kSide)) {
    std::abort();
  }
}

int side(float pixels) {
  return static_cast<int>(std::lround(std::fmin(std::fmax(pixels, 1.0f), static_cast<float>(kFuzzSide))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly size bytes, so reading one past the end is a finding.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fb::ImageHeader svg = fb::sniffSvg(bytes);
  const fb::ImageHeader png = fb::sniffPng(bytes);
  checkHeader(svg);
  checkHeader(png);
  std::string problem;
  if (png.ok()) {
    fb::SurfacePtr s = fb::AssetCheck::decodePng(bytes, problem);
    if (s ? (s->w != static_cast<int>(png.pixels.x) || s->h != static_cast<int>(png.pixels.y)) : problem.empty()) {
      std::abort();
    }
  } else if (svg.ok()) {
    const int w = side(svg.pixels.x), h = side(svg.pixels.y);
    fb::SurfacePtr s = fb::AssetCheck::decodeSvg(bytes, w, h, problem);
    // SDL_image keeps the picture's aspect inside the asked size, rounding up.
    if (s ? (s->w < 1 || s->h < 1 || s->w > w + 1 || s->h > h + 1) : problem.empty()) std::abort();
  }
  return 0;
}
