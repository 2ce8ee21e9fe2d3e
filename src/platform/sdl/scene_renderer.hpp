#pragma once
// Draws a DrawList onto an SDL renderer (the window's, or a software renderer on a
// surface for screenshots: the same code either way). Sprites go through
// SDL_RenderCopyEx from rasters made at their shown size; each particle system is one
// SDL_RenderGeometry batch.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/convex_clip.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/view.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/sdl/texture_cache.hpp"

namespace fb {

class ParticleSystem;
class Scene;
class SpriteMask;
class SpriteRenderer;
class TextLabel;

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer);

  /// Fills the whole target with the colour under every scene.
  void clear();
  /// Draws the items in order. Backdrop items cover the whole target (an upright one from
  /// a raster of the part the target shows); everything else is clipped to the view's 9:16
  /// area.
  void draw(const DrawList& list, const View& view);
  /// Builds the list of the current scene and survivors (what the filter lets in) and draws it.
  void drawCurrent(const View& view, DrawFilter filter = DrawFilter::Everything);

  /// Makes, ahead of its entry, the rasters of the sprites and texts of a scene not yet
  /// drawn (SceneManager::prepared) at the sizes the last drawn target would show them,
  /// in drawing order, one item and more until budgetSeconds have gone (the last may run
  /// over; a large picture is made a band a step, TextureCache::prepare); the next call
  /// goes on where this one stopped. Returns how many rasters it made. Nothing of the scene changes. Null:
  /// none to prepare (what was being prepared is forgotten).
  int prepare(const Scene* scene, const View& view, double budgetSeconds);
  /// Items of the scene being prepared not looked at yet.
  size_t preparationLeft() const { return prepareList_.items().size() - prepareNext_; }

  TextureCache& textures() { return textures_; }
  /// Items in the list drawn last, and the pixels their sprites and texts covered (bounds
  /// clipped to the target): the idle benchmark's floor draws as many, as large.
  size_t itemsDrawn() const { return list_.items().size(); }
  double pixelsDrawn() const { return pixelsDrawn_; }
  TextCache& texts() { return texts_; }

 private:
  struct Settled {
    int width = 0, height = 0;
    uint64_t frame = 0;  // last frame drawn
    int run = 0;         // frames in a row at this size
    PixelRect part;      // of a backdrop, the part of its raster drawn
  };
  /// The sizes a sprite is drawn at: its raster, its raster at scale 1, and the part an
  /// upright backdrop shows (empty: nothing of it shows). False when too small to draw.
  struct SpriteSize {
    SDL_FRect dst{};
    int width = 0, height = 0, baseWidth = 0, baseHeight = 0, flip = 0;
    std::optional<PixelRect> part;
  };
  bool spriteSize(const SpriteRenderer& s, const Pose& pose, const View& view, bool backdrop, bool overlay,
                  SpriteSize& out) const;
  /// The font size in pixels a label is drawn at, and at scale 1 (rounded, and base
  /// unrounded); false when too small.
  bool textSize(const TextLabel& t, const std::string& text, const char* font, const Pose& pose, const View& view,
                int& pixelSize, int& basePixelSize, float& base);
  TextureCache::Step prepareItem(const DrawItem& item, const View& view);
  bool settled(uint64_t key, int width, int height, const PixelRect& part = {});
  void clipTo(bool wholeTarget, const View& view);
  void drawSprite(const SpriteRenderer& s, const Pose& pose, const View& view, bool backdrop, bool overlay);
  /// An overlay's target rectangle: edges past the view's move on to the target's edges and
  /// the clip comes off. False when it lies wholly beside the view (then it is not drawn).
  bool reachWindowEdges(SDL_FRect& dst, const View& view);
  /// A sprite cut to its mask's outline: its quad clipped on the CPU, drawn as geometry.
  void drawMasked(const SpriteRenderer& s, const TextureCache::Raster& r, const SDL_FRect& dst, float rotation,
                  int flip, const SpriteMask& mask, const View& view);
  void drawText(const TextLabel& t, const Pose& pose, const View& view);
  void drawParticles(const ParticleSystem& p, const Pose& pose, const View& view);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextCache texts_;
  DrawList list_;
  DrawList prepareList_;              // of the scene being prepared
  const Scene* preparing_ = nullptr;  // that scene (compared only, never read through once gone)
  size_t prepareNext_ = 0;
  uint64_t frame_ = 0;
  double pixelsDrawn_ = 0;
  int targetWidth_ = 0, targetHeight_ = 0;
  void countPixels(const SDL_FRect& dst);
  float textBoost_ = 1.0f;  // the player's larger text, read at the start of each frame
  bool clipped_ = false;                           // the clip rectangle is the view's 9:16 area
  std::unordered_map<uint64_t, Settled> settled_;  // by component handle
  std::vector<SDL_Vertex> vertices_;
  std::vector<Vec2> maskCorners_;  // the drawn mask's outline, in target pixels
  ClipPolygon cut_;                // the drawn quad, cut to the mask
  std::vector<int> indices_;
};

}  // namespace fb
