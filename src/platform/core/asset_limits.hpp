#pragma once
// What one picture may ask of the game before it is decoded (docs/limits.md lists them for
// content authors). Decoding happens on the main thread while a frame is drawn, so a file
// that would take seconds or hundreds of megabytes is refused from its size and header.
#include <cstdint>

namespace fb {

struct AssetLimits {
  // A full-screen SVG of the game is under 20 KB; 8 MiB of shapes still parses in about a
  // second.
  static constexpr std::uintmax_t kMaxImageFileBytes = 8u << 20;
  // Pixels on either side of a picture's own size (SVG px or PNG pixels): 4096 x 4096 at
  // 4 bytes a pixel is 64 MiB decoded, and twice the longest side of a 1080 x 1920 window.
  static constexpr int kMaxImageSide = 4096;
};

}  // namespace fb
