/*
 * Uploads a surface as a texture set to blend by alpha and filter linearly; the surface is not
 * freed here.
 */
#include "platform/sdl/raster_shelf.hpp"

namespace fb {

SDL_Texture* uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace fb
