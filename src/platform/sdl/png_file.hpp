#pragma once
// Reading PNG files back (scenarios compare a saved picture with a screenshot).
#include <cstdint>
#include <string>
#include <vector>

namespace fb {

struct PngImage {
  int width = 0, height = 0;
  std::vector<uint32_t> rgba;  // 0xRRGGBBAA, row by row from the top
  uint32_t at(int x, int y) const {
    return rgba[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

/// Whether the file starts with the PNG signature and an IHDR chunk; its size if so.
bool readPngHeader(const std::string& path, int& width, int& height);
/// Decodes a PNG; false with error set when it cannot be read.
bool readPng(const std::string& path, PngImage& out, std::string& error);

}  // namespace fb
