/*
 * Reads PNG files at two costs: readPngHeader checks the first bytes for the size without
 * decoding, while readPng decodes the whole picture through SDL_image into packed 32-bit pixels.
 * Both leave their picture outputs untouched when they fail.
 */
#include "platform/sdl/png_file.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>

#include "platform/sdl/sdl_libraries.hpp"

namespace fb {

bool readPngHeader(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  // Signature (8 bytes), chunk length (4), chunk type at 12, width at 16, height at 20; a shorter
  // file fails the read.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0) return false;
  // PNG stores numbers with the high byte first: 00 00 02 80 gives 640.
  auto be32 = [&](size_t at) {
    return static_cast<int>(head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]);
  };
  width = be32(16);
  height = be32(20);
  return true;
}

bool readPng(const std::string& path, PngImage& out, std::string& error) {
  SdlLibraries::ensureImage();
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = "cannot read " + path + ": " + IMG_GetError();
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = std::string("cannot convert: ") + SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are pitch bytes apart, which may exceed width * 4, so each is copied alone to leave
    // padding out.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
    std::memcpy(&out.rgba[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)], row,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace fb
