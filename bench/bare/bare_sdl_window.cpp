// The bare SDL floor for the window benchmarks: a program that links SDL alone (none of the
// game, so none of its static initialisers) and opens the window the game opens, with the
// same renderer, filtering and pacing, then draws a window-filling backdrop and
// `--sprites N` - 1 sprites (each its own texture) every frame.
//
//   bare_sdl_window                    one frame, then exit (the start-up floor)
//   bare_sdl_window --sprites 40 --seconds 12   frames at the display's pace for 12 s
//   ... --pixels P                     the items cover P pixels in all (sprites sized to it)
//
// Prints "first frame presented" on stderr once the first frame is shown, like the game.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 540;  // the game's window
constexpr int kHeight = 960;
constexpr int kSpriteSize = 128;
constexpr double kVsyncShare = 0.9;  // as the game: a frame lasts at least this share of a refresh

struct Options {
  int sprites = 1;
  double pixels = 0;   // all items together cover this many (0: 128 px sprites)
  double seconds = 0;  // 0: one frame
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--sprites") == 0) o.sprites = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--seconds") == 0) o.seconds = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--pixels") == 0) o.pixels = std::atof(argv[i + 1]);
  }
  return o;
}

// A texture of w x h pixels: a soft disc on a see-through square, like a sprite raster.
SDL_Texture* makeTexture(SDL_Renderer* r, int w, int h, bool opaque) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
      const bool inside = opaque || dx * dx + dy * dy < 0.25f;
      px[y * (s->pitch / 4) + x] =
          inside ? 0xff000000u | static_cast<Uint32>((x * 255 / w) << 16 | (y * 255 / h) << 8 | 0x60) : 0;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the game: sprites are filtered
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) return 1;
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) return 1;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  SDL_DisplayMode mode{};
  const int hz = SDL_GetWindowDisplayMode(w, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  const double shortestFrame = vsync ? kVsyncShare / hz : 1.0 / 60.0;

  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  SDL_Texture* backdrop = makeTexture(r, outW, outH, true);
  // With --pixels, the sprites share what the backdrop leaves of the area.
  const double spriteArea = options.pixels - static_cast<double>(outW) * outH;
  const int side = options.pixels > 0 && options.sprites > 1
                       ? std::clamp(static_cast<int>(std::sqrt(std::max(spriteArea, 1.0) / (options.sprites - 1))), 1,
                                    std::min(outW, outH))
                       : kSpriteSize;
  // Each sprite its own texture, as each of the game's items is its own picture (SDL cannot
  // batch draws of different textures into one).
  std::vector<SDL_Texture*> sprites;
  for (int i = 1; i < options.sprites; ++i) {
    sprites.push_back(makeTexture(r, side, side, false));
    if (!sprites.back()) return 1;
  }
  if (!backdrop) return 1;

  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 begin = SDL_GetPerformanceCounter();
  for (long frame = 0;; ++frame) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
    SDL_SetRenderDrawColor(r, 20, 20, 30, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, backdrop, nullptr, nullptr);
    for (int i = 1; i < options.sprites; ++i) {
      // Spread over the window, each turning a little, as idle animations do.
      const SDL_FRect dst{static_cast<float>((i * 97) % std::max(1, outW - side)),
                          static_cast<float>((i * 181) % std::max(1, outH - side)), static_cast<float>(side),
                          static_cast<float>(side)};
      const double angle = 10.0 * std::sin(0.05 * static_cast<double>(frame + i));
      SDL_RenderCopyExF(r, sprites[static_cast<size_t>(i - 1)], nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(r);
    if (frame == 0) std::fprintf(stderr, "first frame presented\n");
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - begin) / ticksPerSecond;
    if (quit || elapsed >= options.seconds) break;
    const double rest = shortestFrame - static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
    if (rest > 0) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
  }
  for (SDL_Texture* t : sprites) SDL_DestroyTexture(t);
  SDL_DestroyTexture(backdrop);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
