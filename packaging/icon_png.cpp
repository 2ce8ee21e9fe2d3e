// icon_png SVG PNG SIZE: renders the application icon to a square PNG of SIZE pixels for
// menus that do not draw SVG. Run at build time; SDL_image's SVG reader is the one the game
// already uses for its art.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_png SVG PNG SIZE\n");
    return 2;
  }
  const int size = std::atoi(argv[3]);
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
  if (in) SDL_RWclose(in);
  if (!icon || IMG_SavePNG(icon, argv[2]) != 0) {
    std::fprintf(stderr, "icon_png: %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  SDL_FreeSurface(icon);
  return 0;
}
