/*
 * Draws sprites, labels and particles through SDL in the order of a DrawList, turning world poses
 * into target pixels with a View. draw() first resets what its helpers share: the frame number,
 * the clip state, the target size, the text boost and the pixel count. Each helper then works out
 * a size, asks a raster cache for a texture near it and copies or triangulates it. prepare() fills
 * the same caches ahead of time, within a time budget, and goes through the same spriteSize() and
 * textSize() so that it asks for the sizes drawing will want.
 */
#include "platform/sdl/scene_renderer.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>

#include "platform/core/image_info.hpp"
#include "platform/core/object.hpp"
#include "platform/render/convex_clip.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/player_settings.hpp"
#include "platform/text/text_fit.hpp"
#include "platform/text/translations.hpp"

namespace fb {
namespace {

// Picture pixels in one world unit at scale 1: at 50 target pixels per unit, a picture 200 pixels
// wide comes out 100 wide.
constexpr float kSvgPixelsPerUnit = 100.0f;
// Under everything, where a scene draws no backdrop.
constexpr SDL_Color kBackground{38, 50, 72, 255};

// Clamped before the cast, so a colour outside 0..1 saturates instead of wrapping; 0.5 gives
// 127.5, rounded to 128.
Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Index in the high half, generation in the low one: a component with the same index but another
// generation gets its own entry in settled_. The cast comes before the shift, so the index is
// widened first.
uint64_t keyOf(const Component& c) {
  return static_cast<uint64_t>(c.handle().index) << 32 | c.handle().generation;
}

int pixels(float v) {
  return static_cast<int>(std::lround(v));
}

SDL_FPoint toPoint(Vec2 v) {
  return {v.x, v.y};
}

// Unit direction of a particle's motion in target pixels (y down), straight down while it
// stands still. `at` is the particle's centre in pixels.
Vec2 screenHeading(const ParticleSystem::Particle& q, bool local, const Pose& pose, const View& view, Vec2 at) {
  // A point slightly ahead is projected and the centre subtracted, so the pose's turn and scale
  // and the view's flip of y all reach the direction without being handled one by one.
  const Vec3 ahead{q.position.x + q.velocity.x * 0.01f, q.position.y + q.velocity.y * 0.01f, 0.0f};
  const Vec2 step = view.toPixels(local ? pose.apply(ahead) : ahead) - at;
  const float length = std::hypot(step.x, step.y);
  return length > 1e-4f ? step / length : Vec2{0, 1};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer), texts_(renderer) {}

void SceneRenderer::clear() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(renderer_);
}

// clipped_ mirrors the clip SDL holds. Code that sets the clip between items must keep the two in
// step, or the early return below leaves the wrong clip in force.
void SceneRenderer::clipTo(bool wholeTarget, const View& view) {
  // Setting the clip flushes SDL's batch, so it is set only when it changes.
  if (clipped_ == !wholeTarget) return;
  clipped_ = !wholeTarget;
  if (wholeTarget) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect box{view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height};
  SDL_RenderSetClipRect(renderer_, &box);
}

// Moves each side of an overlay that touches or passes the viewport out to the target's edge, and
// leaves the other sides alone. With a viewport from 100 to 900 in a target 1000 wide, a span of
// 90..910 becomes 0..1000, while 300..500 stays. False means the overlay is not to be drawn.
bool SceneRenderer::reachWindowEdges(SDL_FRect& dst, const View& view) {
  const Viewport& v = view.viewport;
  const float left = static_cast<float>(v.x), top = static_cast<float>(v.y);
  const float right = left + static_cast<float>(v.width), bottom = top + static_cast<float>(v.height);
  // Parked beside the view (a dialog waiting off screen), an overlay shows nowhere: the
  // bars hold only the backdrop.
  if (dst.x >= right || dst.x + dst.w <= left || dst.y >= bottom || dst.y + dst.h <= top) return false;
  const float x0 = dst.x <= left ? 0.0f : dst.x;
  const float y0 = dst.y <= top ? 0.0f : dst.y;
  const float x1 = dst.x + dst.w >= right ? static_cast<float>(targetWidth_) : dst.x + dst.w;
  const float y1 = dst.y + dst.h >= bottom ? static_cast<float>(targetHeight_) : dst.y + dst.h;
  dst = {x0, y0, x1 - x0, y1 - y0};
  // The grown rectangle lies outside the viewport, so the clip has to go; draw() sets it again for
  // the next item.
  clipTo(true, view);
  return true;
}

bool SceneRenderer::settled(uint64_t key, int width, int height, const PixelRect& part) {
  // A size is settled when the component was drawn at it for the last few frames in a
  // row, or when it is drawn for the first time. A scale tween changes the rounded size
  // at least every other frame and so keeps using the raster it has.
  constexpr int kSettleFrames = 3;
  // A new size drawn in frames 10, 11 and 12 counts 1, 2, 3 and is settled in frame 12.
  auto [it, first] = settled_.try_emplace(key);
  Settled& s = it->second;
  // Drawn in the previous frame or already in this one; a frame left out starts the run again. The
  // part counts too, so a backdrop sliding across the target does not settle until its visible
  // part holds still.
  const bool same = s.width == width && s.height == height && s.part == part && s.frame + 1 >= frame_;
  s.run = same ? s.run + 1 : 1;
  s.width = width;
  s.height = height;
  s.part = part;
  s.frame = frame_;
  return first || s.run >= kSettleFrames;
}

void SceneRenderer::drawCurrent(const View& view, DrawFilter filter) {
  list_.buildCurrent(filter);
  draw(list_, view);
}

void SceneRenderer::draw(const DrawList& list, const View& view) {
  // Advanced before any item is drawn, because settled() compares against it to tell consecutive
  // frames.
  ++frame_;
  textures_.beginFrame();
  texts_.beginFrame();
  if (settled_.size() > 8192) settled_.clear();  // keys of components long gone
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  pixelsDrawn_ = 0;
  textBoost_ = PlayerSettings::textBoost();  // once a frame: the store is not asked per label
  // Read anew each frame, ahead of the loop: the visible part of a backdrop, the reach of overlays
  // and the pixel count all depend on it.
  SDL_GetRendererOutputSize(renderer_, &targetWidth_, &targetHeight_);
  for (const DrawItem& item : list.items()) {
    clipTo(item.backdrop, view);
    switch (item.kind) {
      case DrawItem::Kind::Sprite:
        drawSprite(static_cast<const SpriteRenderer&>(*item.component), item.pose, view, item.backdrop, item.overlay);
        break;
      case DrawItem::Kind::Text:
        drawText(static_cast<const TextLabel&>(*item.component), item.pose, view);
        break;
      case DrawItem::Kind::Particles:
        drawParticles(static_cast<const ParticleSystem&>(*item.component), item.pose, view);
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Adds the overlap of dst with the target. It is an estimate of fill cost: rotation, the viewport
// clip and masks are ignored, and things drawn over each other add up. A rectangle from 900 to
// 1100 on a target 1000 wide counts 100 columns.
void SceneRenderer::countPixels(const SDL_FRect& dst) {
  const float w = std::min(dst.x + dst.w, static_cast<float>(targetWidth_)) - std::max(dst.x, 0.0f);
  const float h = std::min(dst.y + dst.h, static_cast<float>(targetHeight_)) - std::max(dst.y, 0.0f);
  if (w > 0 && h > 0) pixelsDrawn_ += static_cast<double>(w) * static_cast<double>(h);
}

// Works out the raster size, place and flip of a sprite; false when there is nothing to show,
// either for want of a picture size or because a side is under half a pixel.
bool SceneRenderer::spriteSize(const SpriteRenderer& s, const Pose& pose, const View& view, bool backdrop,
                               bool overlay, SpriteSize& out) const {
  const Vec2 natural = imagePixelSize(s.sprite);
  if (natural.x <= 0 || natural.y <= 0) return false;
  const float toScreen = view.pixelsPerUnit / kSvgPixelsPerUnit;
  const float w = natural.x * toScreen * std::fabs(pose.scale.x);
  const float h = natural.y * toScreen * std::fabs(pose.scale.y);
  if (w < 0.5f || h < 0.5f) return false;
  out.width = std::max(1, pixels(w));
  out.height = std::max(1, pixels(h));
  // The size at pose scale 1, which stays put while a tween changes the scale.
  out.baseWidth = pixels(natural.x * toScreen);
  out.baseHeight = pixels(natural.y * toScreen);
  // Turning about the picture's middle, placed where the pivot puts it, is turning about the pivot.
  const Vec2 c = view.toPixels(s.drawnCentre(pose));
  // The place keeps its fractions, while the raster size above is rounded, so slow movement and
  // scaling stay smooth.
  out.dst = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
  out.flip = SDL_FLIP_NONE;
  // A negative scale mirrors the picture and flipX mirrors it once more, so the two together
  // cancel out.
  if (s.flipX != (pose.scale.x < 0)) out.flip |= SDL_FLIP_HORIZONTAL;
  if (pose.scale.y < 0) out.flip |= SDL_FLIP_VERTICAL;
  // An upright backdrop is rasterized for the part of it the target shows: most of its
  // bleed lies past the edges of any one window.
  out.part.reset();
  // RasterCrop::visible() assumes an unturned, unmirrored rectangle, and an overlay is stretched
  // after its size is known; those use the whole raster, with part left unset.
  if (backdrop && !overlay && out.flip == SDL_FLIP_NONE && pose.rotation == 0.0f) {
    out.part = RasterCrop::visible(out.dst, out.width, out.height, targetWidth_, targetHeight_);
  }
  return true;
}

void SceneRenderer::drawSprite(const SpriteRenderer& s, const Pose& pose, const View& view, bool backdrop,
                               bool overlay) {
  SpriteSize size;
  if (!spriteSize(s, pose, view, backdrop, overlay, size)) return;
  // An unset part means the whole raster; a part that is set but empty means the backdrop misses
  // the target.
  if (size.part && size.part->empty()) return;
  const int iw = size.width, ih = size.height, flip = size.flip;
  const std::optional<PixelRect>& part = size.part;
  SDL_FRect dst = size.dst;
  // Asked once per draw, since each call moves the run on; an unset part is passed as an empty
  // rectangle.
  const bool exact = settled(keyOf(s), iw, ih, part.value_or(PixelRect{}));
  const TextureCache::Raster r =
      textures_.get(s.sprite, iw, ih, exact, size.baseWidth, size.baseHeight, part);
  if (!r.texture) return;
  // A raster of one part must cover only that part's share of dst. A raster 1000 wide, drawn 1000
  // wide from x = -200 on a target 400 wide, has the part 199..601, which lands at x = -1 with
  // width 402.
  if (r.part != PixelRect{0, 0, iw, ih}) dst = RasterCrop::place(r.part, dst, iw, ih);
  // Comes after place(), so the edges tested are those of what is really drawn.
  if (overlay && !reachWindowEdges(dst, view)) return;
  if (const SpriteMask* mask = s.maskedBy.get(); mask && !backdrop) {
    drawMasked(s, r, dst, pose.rotation, flip, *mask, view);
    return;
  }
  // Modulation is state of the texture, which other sprites may share through the cache, so it is
  // set before every copy.
  SDL_SetTextureColorMod(r.texture, channel(s.color.r), channel(s.color.g), channel(s.color.b));
  SDL_SetTextureAlphaMod(r.texture, channel(s.color.a));
  // World angles turn counterclockwise, SDL's clockwise on a y-down screen.
  const SDL_Rect src{0, 0, r.width, r.height};
  countPixels(dst);
  SDL_RenderCopyExF(renderer_, r.texture, &src, &dst, -static_cast<double>(pose.rotation), nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

// SDL_RenderGeometry takes no angle, flip or source rectangle, so all three are worked into the
// corners here before the quad is cut to the mask's outline.
void SceneRenderer::drawMasked(const SpriteRenderer& s, const TextureCache::Raster& r, const SDL_FRect& dst,
                               float rotation, int flip, const SpriteMask& mask, const View& view) {
  int textureWidth = 0, textureHeight = 0;
  if (SDL_QueryTexture(r.texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) return;
  // The quad as RenderCopyEx would draw it: turned about its middle, clockwise on screen.
  const float u1 = static_cast<float>(r.width) / static_cast<float>(textureWidth);
  // The raster may fill only the top-left of its texture, and texture coordinates run 0..1 over
  // the whole: 60 used rows of 64 end at 0.9375.
  const float v1 = static_cast<float>(r.height) / static_cast<float>(textureHeight);
  const float radians = -rotation * 3.14159265358979f / 180.0f;
  const float cs = std::cos(radians), sn = std::sin(radians);
  const Vec2 middle{dst.x + dst.w * 0.5f, dst.y + dst.h * 0.5f};
  const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (flip & SDL_FLIP_VERTICAL) != 0;
  std::array<ClipVertex, 4> quad;
  constexpr std::array<Vec2, 4> kCorners{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 k = kCorners[i];
    const Vec2 off{(k.x - 0.5f) * dst.w, (k.y - 0.5f) * dst.h};
    quad[i].position = middle + Vec2{off.x * cs - off.y * sn, off.x * sn + off.y * cs};
    // Flipping swaps texture coordinates and not positions, so the corners keep their order around
    // the quad.
    quad[i].uv = {(flipX ? 1 - k.x : k.x) * u1, (flipY ? 1 - k.y : k.y) * v1};
  }
  const Pose maskPose = mask.object().worldPose();
  // The outline is in the mask object's own space; its world pose and the view bring it to the
  // pixels the quad is in.
  maskCorners_.clear();
  for (const Vec2 corner : mask.outline) maskCorners_.push_back(view.toPixels(maskPose.apply({corner.x, corner.y, 0})));
  ConvexClip::clip(quad, maskCorners_, cut_);
  // Fewer than three corners enclose no area: the sprite lies outside the mask.
  if (cut_.size() < 3) return;
  const SDL_Color tint{channel(s.color.r), channel(s.color.g), channel(s.color.b), channel(s.color.a)};
  vertices_.clear();
  indices_.clear();
  for (const ClipVertex& v : cut_.vertices())
    vertices_.push_back({{v.position.x, v.position.y}, tint, {v.uv.x, v.uv.y}});
  // A fan from corner 0, which needs a convex shape: five corners give 0-1-2, 0-2-3 and 0-3-4.
  for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
    for (int corner : {0, i, i + 1}) indices_.push_back(corner);
  }
  // The tint rides on the corners; the texture's own modulation is left neutral.
  SDL_SetTextureColorMod(r.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(r.texture, 255);
  countPixels(dst);
  SDL_RenderGeometry(renderer_, r.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

bool SceneRenderer::textSize(const TextLabel& t, const std::string& text, const char* font, const Pose& pose,
                             const View& view, int& pixelSize, int& basePixelSize, float& base) {
  const float fit = TextFit::scale(t.naturalWidth(texts_.widthPerSize(text, font)), t.boxWidth(), textBoost_);
  // One font size has to serve both axes, so the larger scale decides and drawText() squeezes the
  // other axis.
  const float scale = std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
  // Kept unrounded for drawText(), which scales from it. A size of 0.5 with fit 1 at 100 pixels
  // per unit gives base 50; at pose scale 1.5 the font size is 75.
  base = t.size * fit * view.pixelsPerUnit;
  const float shown = base * scale;
  if (shown < 1.0f) return false;
  pixelSize = std::max(1, pixels(shown));
  basePixelSize = std::max(1, pixels(base));
  return true;
}

// Meant to be called repeatedly: each call goes on from prepareNext_ and returns how many rasters
// it finished. Zero does not mean done, as a call may add only a band or pass items that needed
// nothing. Only a change of scene restarts the list; a changed view does not.
int SceneRenderer::prepare(const Scene* scene, const View& view, double budgetSeconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  if (preparing_ != scene) {
    // Rebuilt at once on a change: the old list points into a scene that may be gone.
    preparing_ = scene;
    prepareNext_ = 0;
    if (scene) {
      const Scene* const scenes[] = {scene};
      prepareList_.build(scenes);
    } else {
      prepareList_.build({});
    }
  }
  int made = 0;
  const auto items = prepareList_.items();
  // One step at least, so a short budget still gets on; the one may run over it. A large
  // picture takes a step per band and keeps its place until its last band is in.
  while (prepareNext_ < items.size()) {
    const TextureCache::Step step = prepareItem(items[prepareNext_], view);
    if (step != TextureCache::Step::Band) ++prepareNext_;
    if (step == TextureCache::Step::Made) ++made;
    if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) break;
  }
  return made;
}

// Makes the raster one item will need, without drawing. It reads the target size and text boost
// that draw() stores, and leaves settled() alone so that preparing does not disturb the runs.
TextureCache::Step SceneRenderer::prepareItem(const DrawItem& item, const View& view) {
  using Step = TextureCache::Step;
  if (item.kind == DrawItem::Kind::Sprite) {
    const auto& s = static_cast<const SpriteRenderer&>(*item.component);
    SpriteSize size;
    if (!spriteSize(s, item.pose, view, item.backdrop, item.overlay, size)) return Step::Nothing;
    return textures_.prepare(s.sprite, size.width, size.height, size.part);
  }
  if (item.kind == DrawItem::Kind::Text) {
    const auto& t = static_cast<const TextLabel&>(*item.component);
    const std::string text = t.shown();
    const char* font = Translations::get().language().fontFile;
    int px = 0, basePx = 0;
    float base = 0;
    if (!textSize(t, text, font, item.pose, view, px, basePx, base)) return Step::Nothing;
    // get() returns a raster whether it was cached or new, so a grown count is what tells that one
    // was made.
    const size_t before = texts_.textureCount();
    texts_.get(text, font, px, true, basePx, t.outlineShare());
    return texts_.textureCount() > before ? Step::Made : Step::Nothing;
  }
  return Step::Nothing;  // particles pick a raster of their own size as they first draw
}

void SceneRenderer::drawText(const TextLabel& t, const Pose& pose, const View& view) {
  const std::string text = t.shown();
  const char* font = Translations::get().language().fontFile;
  int px = 0, basePx = 0;
  float base = 0;
  if (!textSize(t, text, font, pose, view, px, basePx, base)) return;
  // The font size alone decides for a label; the height is a constant 0.
  const bool exact = settled(keyOf(t), px, 0);
  const TextCache::Raster r = texts_.get(text, font, px, exact, basePx, t.outlineShare());
  if (!r.texture) return;
  // The raster may be of another font size (a label whose scale is changing).
  const float k = base / static_cast<float>(std::max(1, r.pixelSize));
  // k brings the raster to the size at pose scale 1, then each axis takes its own scale. With base
  // 50 and a raster of font size 40, k is 1.25, so 80 raster pixels become 100.
  const float w = static_cast<float>(r.width) * k * std::fabs(pose.scale.x);
  const float h = static_cast<float>(r.height) * k * std::fabs(pose.scale.y);
  const Vec2 c = view.toPixels(pose.position);
  float left = c.x - w * 0.5f;
  // The pivot is measured from the left of dst and falls on the label's position in every
  // alignment, so the text turns about its anchor. At x = 300 and width 100, centred text starts
  // at 250 with pivot 50, right-aligned text at 200 with pivot 100.
  float pivotX = w * 0.5f;
  if (t.align == TextLabel::Align::Left) {
    left = c.x;
    pivotX = 0;
  } else if (t.align == TextLabel::Align::Right) {
    left = c.x - w;
    pivotX = w;
  }
  const SDL_FRect dst{left, c.y - h * 0.5f, w, h};
  const SDL_FPoint pivot{pivotX, h * 0.5f};
  const double angle = -static_cast<double>(pose.rotation);
  // Outline and fill are two layers of one texture drawn to the same place, outline first so that
  // the fill covers it; the modulation is set again in between.
  if (r.outlined) {
    const SDL_Rect layer = r.outlineLayer();
    SDL_SetTextureColorMod(r.texture, channel(t.outline.r), channel(t.outline.g), channel(t.outline.b));
    // The outline fades with its text.
    SDL_SetTextureAlphaMod(r.texture, channel(t.outline.a * t.color.a));
    countPixels(dst);
    SDL_RenderCopyExF(renderer_, r.texture, &layer, &dst, angle, &pivot, SDL_FLIP_NONE);
  }
  const SDL_Rect layer = r.fillLayer();
  SDL_SetTextureColorMod(r.texture, channel(t.color.r), channel(t.color.g), channel(t.color.b));
  SDL_SetTextureAlphaMod(r.texture, channel(t.color.a));
  countPixels(dst);
  SDL_RenderCopyExF(renderer_, r.texture, &layer, &dst, angle, &pivot, SDL_FLIP_NONE);
}

// Gathers all visible particles of the system into one vertex list and draws them in a single
// call, with colours on the vertices so that each can fade on its own.
void SceneRenderer::drawParticles(const ParticleSystem& p, const Pose& pose, const View& view) {
  SDL_Texture* texture = nullptr;
  if (!p.image.empty()) {
    const Vec2 natural = imagePixelSize(p.image);
    // One raster serves every particle, made for the larger of the start and end sizes and at
    // least 8 pixels wide; smaller particles are scaled down from it.
    const int side = std::max(8, pixels(std::max(p.startSize, p.endSize) * view.pixelsPerUnit));
    const float aspect = natural.x > 0 ? natural.y / natural.x : 1.0f;
    texture =
        textures_.get(p.image, side, std::max(1, pixels(side * aspect)), true, side, pixels(side * aspect)).texture;
  }
  if (!texture) texture = textures_.softDot();
  // Local particles follow the object's pose, its scale included; otherwise the positions are
  // already in the world and the pose is not applied.
  const bool local = p.space == ParticleSystem::Space::Local;
  const float scale = local ? std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y)) : 1.0f;
  vertices_.clear();
  indices_.clear();
  for (const ParticleSystem::Particle& q : p.particles()) {
    // Share of the life gone, used to blend size and colour: halfway from size 0.2 to 0 it gives
    // 0.1.
    const float t = std::clamp(q.age / q.life, 0.0f, 1.0f);
    const float size = (p.startSize + (p.endSize - p.startSize) * t) * q.sizeFactor * scale * view.pixelsPerUnit;
    const Color& a = p.startColor;
    const Color& b = p.endColor;
    const SDL_Color color{channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t),
                          channel(a.b + (b.b - a.b) * t), channel(a.a + (b.a - a.a) * t)};
    if (color.a == 0 || size < 0.5f) continue;
    const Vec3 world = local ? pose.apply({q.position.x, q.position.y, 0.0f}) : Vec3{q.position.x, q.position.y, 0.0f};
    const Vec2 c = view.toPixels(world);
    const float r = size * 0.5f;
    // The picture's top trails and its bottom leads: a streak lies along the motion, a
    // square particle stays upright.
    const Vec2 heading = p.stretch > 1 ? screenHeading(q, local, pose, view, c) : Vec2{0, 1};
    // Half the length along the motion. A size of 10 with stretch 3 has r = 5 and a lead of 15, a
    // quad 10 wide and 30 long; a stretch below 1 counts as 1.
    const Vec2 lead = heading * (r * std::max(p.stretch, 1.0f));
    // At right angles to the heading: for straight down it points left, which puts the picture's
    // top-left corner first.
    const Vec2 side = Vec2{-heading.y, heading.x} * r;
    // Indices count from the start of the shared list, so each quad adds the number of vertices
    // before it.
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({toPoint(c - lead + side), color, {0, 0}});
    vertices_.push_back({toPoint(c - lead - side), color, {1, 0}});
    vertices_.push_back({toPoint(c + lead - side), color, {1, 1}});
    vertices_.push_back({toPoint(c + lead + side), color, {0, 1}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  }
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace fb
