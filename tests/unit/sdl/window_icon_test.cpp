#include "platform/sdl/window_icon.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace fb {
namespace {

// Alpha of the icon's pixel at (x, y), drawn at size pixels.
struct Drawn {
  explicit Drawn(int size) {
    SDL_Surface* icon = WindowIcon::draw(size);
    if (icon) surface = SDL_ConvertSurfaceFormat(icon, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(icon);
  }
  ~Drawn() { SDL_FreeSurface(surface); }
  Drawn(const Drawn&) = delete;
  Drawn& operator=(const Drawn&) = delete;
  uint32_t alpha(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
  }
  SDL_Surface* surface = nullptr;
};

TEST(WindowIcon, DrawsTheGameIconAsARoundedTileAtTheAskedSize) {
  Drawn icon(64);
  ASSERT_NE(icon.surface, nullptr) << SDL_GetError();
  EXPECT_EQ(icon.surface->w, 64);
  EXPECT_EQ(icon.surface->h, 64);
  EXPECT_EQ(icon.alpha(0, 0), 0u);      // outside the tile's rounded corner
  EXPECT_EQ(icon.alpha(32, 32), 255u);  // the glass in the middle
}

}  // namespace
}  // namespace fb
