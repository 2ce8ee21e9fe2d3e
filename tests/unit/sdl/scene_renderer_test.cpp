#include "platform/sdl/scene_renderer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/core/assets.hpp"
#include "platform/core/runtime_images.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_mask.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/sdl/asset_check.hpp"

namespace fb {
namespace {

// A 90 x 160 software target: 16 pixels per world unit.
class SceneRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Assets::get().setRoots(
        {FB_SOURCE_DIR "/tests/unit/sdl/assets", FB_SOURCE_DIR "/tests/fixtures/assets", FB_BUILD_ASSETS});
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 90, 160, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    drawer_ = std::make_unique<SceneRenderer>(renderer_);
  }
  void TearDown() override {
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void draw() {
    const Scene* scenes[] = {&scene_};
    list_.build(scenes);
    drawer_->clear();
    drawer_->draw(list_, view_);
  }
  uint32_t pixel(Vec3 world) {
    const Vec2 p = view_.toPixels(world);
    return static_cast<const uint32_t*>(
               surface_->pixels)[static_cast<int>(p.y) * (surface_->pitch / 4) + static_cast<int>(p.x)] &
           0xFFFFFFu;
  }
  SpriteRenderer& square(const char* name, Vec3 at, Color color, int order, const char* image = "white") {
    Object& o = scene_.create(name);
    o.setLocalPosition(at);
    auto& s = o.add<SpriteRenderer>();
    s.sprite = Image(image);
    s.color = color;
    s.order = order;
    return s;
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> drawer_;
  View view_ = View::letterbox(90, 160);
  DrawList list_;
  Scene scene_{"s", -1};
};

TEST_F(SceneRendererTest, HigherOrderIsDrawnOnTopWhateverTheHierarchy) {
  square("top", {0, 0, 0}, {0, 0, 1, 1}, 5);        // blue, first in the file
  square("bottom", {0.4f, 0, 0}, {1, 0, 0, 1}, 1);  // red, later but lower
  draw();
  EXPECT_EQ(pixel({0.2f, 0, 0}), 0x0000FFu);
  EXPECT_EQ(pixel({0.7f, 0, 0}), 0xFF0000u);
}

TEST_F(SceneRendererTest, TintMultipliesTheImageColour) {
  // square.svg is #ffb703; a tint of (1, 0.5, 0) keeps red, halves green, drops blue.
  square("s", {0, 0, 0}, {1, 0.5f, 0, 1}, 0, "square");
  draw();
  const uint32_t c = pixel({0, 0, 0});
  EXPECT_EQ(c >> 16, 0xFFu);
  EXPECT_NEAR(static_cast<int>(c >> 8 & 0xFF), 0xB7 / 2, 2);
  EXPECT_EQ(c & 0xFF, 0u);
}

TEST_F(SceneRendererTest, AScaleTweenDoesNotRasterizeEveryFrame) {
  SpriteRenderer& s = square("s", {0, 0, 0}, {1, 1, 1, 1}, 0);
  draw();
  const uint64_t first = drawer_->textures().rasterizations();
  for (int i = 1; i <= 30; ++i) {
    s.object().setLocalScale({1.0f + 0.05f * static_cast<float>(i), 1.0f + 0.05f * static_cast<float>(i), 1});
    draw();
  }
  EXPECT_EQ(drawer_->textures().rasterizations(), first);  // drawn from the scale-1 raster
  for (int i = 0; i < 4; ++i) draw();  // settled: a few frames at one size get their own raster, once
  EXPECT_EQ(drawer_->textures().rasterizations(), first + 1);
}

// A scene prepared ahead of its entry: its sprites and texts at the sizes they will be
// drawn at, a budget's worth a call (one item at least), and none made again when it draws.
TEST_F(SceneRendererTest, APreparedSceneIsRasterizedOverSeveralCallsAndItsFirstDrawMakesNone) {
  square("now", {0, 0, 0}, {1, 1, 1, 1}, 0).object().setLocalScale({3, 3, 1});  // no size the next scene draws
  draw();
  Scene next{"next", -1};
  constexpr int kSprites = 5;
  for (int i = 0; i < kSprites; ++i) {
    Object& o = next.create("s" + std::to_string(i));
    o.setLocalPosition({-1.5f + 0.7f * static_cast<float>(i), 0, 0});
    o.setLocalScale({0.5f + 0.25f * static_cast<float>(i), 0.5f + 0.25f * static_cast<float>(i), 1});
    o.add<SpriteRenderer>().sprite = Image(i % 2 ? "square" : "white");
  }
  auto& label = next.create("label").add<TextLabel>();
  label.value = "Ready";
  label.size = 0.5f;
  const uint64_t before = drawer_->textures().rasterizations();
  int made = 0, calls = 0;
  while (drawer_->preparationLeft() > 0 || calls == 0) {
    const size_t left = calls == 0 ? kSprites + 1 : drawer_->preparationLeft();
    made += drawer_->prepare(&next, view_, 0.0);
    ++calls;
    EXPECT_EQ(drawer_->preparationLeft(), left - 1) << "a budget of nothing takes one item a call";
    ASSERT_LE(calls, kSprites + 1);
  }
  EXPECT_EQ(calls, kSprites + 1);
  EXPECT_EQ(made, kSprites + 1);
  EXPECT_EQ(drawer_->textures().rasterizations(), before + kSprites);
  EXPECT_EQ(drawer_->prepare(&next, view_, 1.0), 0) << "an item is prepared once";
  const size_t texts = drawer_->texts().textureCount();
  const Scene* scenes[] = {&next};
  list_.build(scenes);
  drawer_->clear();
  drawer_->draw(list_, view_);
  EXPECT_EQ(drawer_->textures().rasterizations(), before + kSprites) << "the entry draws the prepared rasters";
  EXPECT_EQ(drawer_->texts().textureCount(), texts);
}

TEST_F(SceneRendererTest, AWholeBudgetPreparesEverythingInOneCallAndNullForgetsTheScene) {
  draw();
  Scene next{"next", -1};
  for (int i = 0; i < 4; ++i) {
    Object& o = next.create("s" + std::to_string(i));
    o.setLocalScale({1.0f + static_cast<float>(i), 1.0f + static_cast<float>(i), 1});
    o.add<SpriteRenderer>().sprite = Image("square");
  }
  EXPECT_EQ(drawer_->prepare(&next, view_, 10.0), 4);
  EXPECT_EQ(drawer_->preparationLeft(), 0u);
  EXPECT_EQ(drawer_->prepare(nullptr, view_, 10.0), 0);
  EXPECT_EQ(drawer_->preparationLeft(), 0u);
}

// A sprite growing from nothing (a drink filling its glass, one axis or both) looks, at
// every moment of its growth, as it looks drawn fresh at that size: not like the raster of
// its first, sliver-thin frame stretched.
TEST_F(SceneRendererTest, AGrowingSpriteLooksAsItDoesDrawnFreshAtThatSize) {
  struct Case {
    const char* name;
    Vec3 from, to;
  };
  const Case cases[] = {{"height only", {4, 0.02f, 1}, {4, 4, 1}}, {"both ways", {0.16f, 0.16f, 1}, {3.6f, 3.6f, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& s = square(c.name, {0, 0, 0}, {1, 1, 1, 1}, 0, "two_bands");
    constexpr int kFrames = 40;
    for (int i = 0; i <= kFrames / 2; ++i) {
      const float t = static_cast<float>(i) / kFrames;
      s.object().setLocalScale(c.from + (c.to - c.from) * t);
      draw();
    }
    std::vector<uint32_t> grown(static_cast<const uint32_t*>(surface_->pixels),
                                static_cast<const uint32_t*>(surface_->pixels) + 90 * 160);
    drawer_ = std::make_unique<SceneRenderer>(renderer_);
    draw();
    const auto* fresh = static_cast<const uint32_t*>(surface_->pixels);
    int unlike = 0;
    for (int i = 0; i < 90 * 160; ++i) {
      for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>(grown[i] >> shift & 0xFF), b = static_cast<int>(fresh[i] >> shift & 0xFF);
        if (std::abs(a - b) > 40) {
          ++unlike;
          break;
        }
      }
    }
    // A larger raster scaled down differs from an exact one only along the band edge and
    // the picture's border: a few rows of the (at most) 64 pixels drawn across, not the picture.
    EXPECT_LE(unlike, 3 * 64);
    EXPECT_EQ(pixel({0, 0.5f, 0}), 0xFF0000u);
    EXPECT_EQ(pixel({0, -0.5f, 0}), 0x0000FFu);
    s.object().setActive(false);
  }
}

TEST_F(SceneRendererTest, APivotPlacesThePictureAndAMaskCutsItToItsOutline) {
  // A 2 x 2 red square filling upwards from its bottom middle at y -1, inside a mask
  // shaped as a triangle with its tip at (0, 1): a drink in a cone.
  SpriteRenderer& drink = square("drink", {0, -1, 0}, {1, 0, 0, 1}, 0);
  drink.object().setLocalScale({2, 2, 1});
  drink.pivot = {0.5f, 0};
  Object& cone = scene_.create("cone");
  cone.add<SpriteMask>().outline = {{-1, -1}, {1, -1}, {0, 1}};
  draw();
  const uint32_t red = 0xFF0000u, none = pixel({2.5f, 4.5f, 0});
  EXPECT_EQ(pixel({0, -0.9f, 0}), red);
  EXPECT_EQ(pixel({-0.9f, -0.9f, 0}), red);  // unmasked, the square reaches here
  EXPECT_EQ(pixel({0, 0.9f, 0}), red);
  EXPECT_EQ(pixel({0, -1.1f, 0}), none);  // the pivot: nothing below the bottom
  drink.maskedBy = Ref<SpriteMask>(cone.get<SpriteMask>());
  draw();
  EXPECT_EQ(pixel({0, -0.9f, 0}), red);
  EXPECT_EQ(pixel({0, 0.7f, 0}), red);
  EXPECT_EQ(pixel({-0.9f, 0.5f, 0}), none);  // beside the cone's slope
  EXPECT_EQ(pixel({0.9f, 0.5f, 0}), none);
  // Half full: the level drops from the top; the cone stays where it is.
  drink.object().setLocalScale({2, 1, 1});
  draw();
  EXPECT_EQ(pixel({0, -0.5f, 0}), red);
  EXPECT_EQ(pixel({0, 0.3f, 0}), none);
  // The mask moves and turns with its object: upside down, the cone's tip points down.
  cone.setLocalRotation(180);
  drink.object().setLocalScale({2, 2, 1});
  draw();
  EXPECT_EQ(pixel({0, 0.9f, 0}), red);
  EXPECT_EQ(pixel({-0.9f, 0.9f, 0}), red);
  EXPECT_EQ(pixel({-0.9f, -0.8f, 0}), none);
}

// A sprite showing a picture made at run time is drawn at the picture's size (100 pixels a
// unit) from its pixels; after the picture under its name is replaced, the next frame shows
// the new one, and a removed one is not drawn and leaves no texture.
TEST_F(SceneRendererTest, ARunTimePictureIsDrawnAndReplacedInPlace) {
  const Image shot = RuntimeImages::named("scene-renderer-test");
  // Left half red, right half green: 200 x 100 pixels, two units by one.
  std::vector<uint32_t> px(200 * 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) px[static_cast<size_t>(y * 200 + x)] = x < 100 ? 0xFFFF0000u : 0xFF00FF00u;
  std::string error;
  ASSERT_TRUE(RuntimeImages::get().put(shot, 200, 100, px.data(), 800, error)) << error;
  square("photo", {0, 0, 0}, {1, 1, 1, 1}, 0, shot.path().c_str());
  draw();
  EXPECT_EQ(pixel({-0.5f, 0, 0}), 0xFF0000u);
  EXPECT_EQ(pixel({0.5f, 0, 0}), 0x00FF00u);
  const uint32_t under = pixel({1.3f, 0, 0});  // past the picture's right edge
  EXPECT_NE(under, 0x00FF00u);

  std::fill(px.begin(), px.end(), 0xFF0000FFu);
  ASSERT_TRUE(RuntimeImages::get().put(shot, 200, 100, px.data(), 800, error)) << error;
  draw();
  EXPECT_EQ(pixel({-0.5f, 0, 0}), 0x0000FFu);
  EXPECT_EQ(pixel({0.5f, 0, 0}), 0x0000FFu);
  EXPECT_EQ(drawer_->textures().textureCount(), 1u);

  // A wider picture under the name draws wider.
  std::vector<uint32_t> wide(300 * 100, 0xFFFFFF00u);
  ASSERT_TRUE(RuntimeImages::get().put(shot, 300, 100, wide.data(), 1200, error)) << error;
  draw();
  EXPECT_EQ(pixel({1.3f, 0, 0}), 0xFFFF00u);
  EXPECT_EQ(drawer_->textures().textureCount(), 1u);

  ASSERT_TRUE(RuntimeImages::get().remove(shot));
  draw();
  EXPECT_EQ(pixel({0.5f, 0, 0}), under);
  EXPECT_EQ(drawer_->textures().textureCount(), 0u);
}

TEST_F(SceneRendererTest, FlipAndAlphaChangeWhatIsSeen) {
  // The arrow points right: its head is above the shaft only on the right.
  SpriteRenderer& s = square("arrow", {0, 0, 0}, {1, 1, 1, 1}, 0, "demo/arrow");
  s.object().setLocalScale({4, 4, 1});
  const Vec3 right{0.6f, 1.0f, 0}, left{-0.6f, 1.0f, 0};
  draw();
  const uint32_t head = pixel(right);
  EXPECT_NE(head, pixel(left));
  s.flipX = true;
  draw();
  EXPECT_EQ(pixel(left), head);
  s.flipX = false;
  s.object().setLocalScale({-4, 4, 1});  // a negative scale mirrors too
  draw();
  EXPECT_EQ(pixel(left), head);
  s.setAlpha(0.5f);
  draw();
  EXPECT_NE(pixel(left), head);
}

TEST_F(SceneRendererTest, TextIsDrawnInItsColour) {
  Object& o = scene_.create("label");
  auto& t = o.add<TextLabel>();
  t.value = "MMMM";
  t.size = 1.0f;
  t.color = {0, 1, 0, 1};
  draw();
  int green = 0;
  for (float x = -1.5f; x <= 1.5f; x += 0.1f) green += pixel({x, 0, 0}) == 0x00FF00u;
  EXPECT_GT(green, 5);
}

// The world x extent of the label's green pixels (edges blended half way or more) over a
// band of rows around y 0.
std::pair<float, float> greenExtent(const std::function<uint32_t(Vec3)>& pixel) {
  float lo = 1e9f, hi = -1e9f;
  for (float y = -0.25f; y <= 0.25f; y += 1.0f / 16) {
    for (float x = -2.8f; x <= 2.8f; x += 1.0f / 16) {
      const uint32_t p = pixel({x, y, 0});
      if (((p >> 8) & 0xFF) < 0x80 || ((p >> 16) & 0xFF) > 0x40) continue;
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
  }
  return {lo, hi};
}

TEST_F(SceneRendererTest, ALongTextShrinksIntoItsWidthDownToTheFloor) {
  struct Case {
    float width;      // world units; 0: the view's
    float maxExtent;  // world units the drawn text may span
    float minExtent;
  };
  // "MMMMMM" at a letter size of 0.5 is about 2.9 units wide.
  const Case cases[] = {
      {0, 3.2f, 2.6f},      // fits the view: drawn at its size
      {2.4f, 2.45f, 2.1f},  // shrunk to its box
      {1.0f, 2.2f, 1.8f},   // not below 70 %: wider than its box
  };
  Object* last = nullptr;
  for (const auto& c : cases) {
    if (last) last->setActive(false);
    Object& o = scene_.create("label");
    last = &o;
    auto& t = o.add<TextLabel>();
    t.value = "MMMMMM";
    t.size = 0.5f;
    t.width = c.width;
    t.color = {0, 1, 0, 1};
    draw();
    const auto [lo, hi] = greenExtent([&](Vec3 at) { return pixel(at); });
    EXPECT_LE(hi - lo, c.maxExtent) << c.width;
    EXPECT_GE(hi - lo, c.minExtent) << c.width;
    EXPECT_NEAR((lo + hi) / 2, 0, 0.1f) << c.width;
  }
}

}  // namespace
}  // namespace fb

namespace fb {
namespace {

// A w x h software target that draws one scene, letterboxed, and reads its pixels back.
class Target {
 public:
  Target(int w, int h)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        drawer_(std::make_unique<SceneRenderer>(renderer_)),
        view_(View::letterbox(w, h)) {}
  ~Target() {
    drawer_.reset();  // textures before their renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  void draw(const Scene& scene) {
    DrawList list;
    const Scene* scenes[] = {&scene};
    list.build(scenes);
    drawer_->clear();
    drawer_->draw(list, view_);
  }
  uint32_t px(int x, int y) const {
    return static_cast<const uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x] & 0xFFFFFFu;
  }
  const View& view() const { return view_; }
  SceneRenderer& drawer() { return *drawer_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SceneRenderer> drawer_;
  View view_;
};

/// A one-unit white square tinted color, at scale, as the object name of scene.
SpriteRenderer& tile(Scene& scene, const char* name, Vec3 at, Vec3 scale, Color color) {
  Object& o = scene.create(name);
  o.setLocalPosition(at);
  o.setLocalScale(scale);
  auto& s = o.add<SpriteRenderer>();
  s.sprite = Image("white");
  s.color = color;
  return s;
}

// A 563 x 1000 picture is a hair off 9:16, so at 540 x 960 its raster's size rounds off its
// shape; the raster must still be covered to its last row and column, or a picture that
// fills the view shows a faint line along the window's edge.
TEST(SceneRendererEdges, APictureThatFillsTheViewCoversItsLastRowAndColumn) {
  Assets::get().setRoots({FB_SOURCE_DIR "/tests/unit/sdl/assets"});
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{90, 160}, std::pair{1080, 1920}, std::pair{450, 800}}) {
    Target target(w, h);
    Scene scene("s", -1);
    scene.create("picture").add<SpriteRenderer>().sprite = Image("full_view");
    target.draw(scene);
    EXPECT_EQ(target.px(w / 2, h - 1), 0xFFFFFFu) << w << "x" << h << " bottom row";
    EXPECT_EQ(target.px(w / 2, 0), 0xFFFFFFu) << w << "x" << h << " top row";
    EXPECT_EQ(target.px(0, h / 2), 0xFFFFFFu) << w << "x" << h << " left column";
    EXPECT_EQ(target.px(w - 1, h / 2), 0xFFFFFFu) << w << "x" << h << " right column";
  }
}

// A green backdrop far larger than any window and a red square on the view's top-left
// corner, drawn into targets of several shapes: the backdrop fills the whole target, the
// square is cut at the edge of the 9:16 view.
TEST(SceneRendererFill, TheBackdropFillsEveryTargetAndTheRestIsClippedToTheView) {
  struct Case {
    int w, h;
    int outsideX, outsideY;  // a pixel beside or above the view (-1: the view is the target)
  };
  const Case cases[] = {
      {90, 160, -1, -1},   // 9:16
      {320, 160, 10, 80},  // wider than 16:9
      {160, 90, 10, 45},   // 16:9
      {120, 160, 5, 80},   // 3:4
      {90, 300, 45, 10},   // taller than 9:21
      {90, 210, 45, 10},   // 9:21
  };
  Assets::get().setRoots({FB_SOURCE_DIR "/tests/unit/sdl/assets"});
  for (bool withBackdrop : {true, false}) {
    for (const auto& c : cases) {
      Target target(c.w, c.h);
      Scene scene("s", -1);
      SpriteRenderer& back = tile(scene, "bg", {0, 0, 0}, {40, 40, 1}, {0, 1, 0, 1});
      back.object().setBackdrop(true);
      back.order = -10;
      back.setEnabled(withBackdrop);
      tile(scene, "edge", {-2.8f, 4.9f, 0}, {1, 1, 1}, {1, 0, 0, 1});  // the top-left corner of the view
      target.draw(scene);
      const Viewport& v = target.view().viewport;
      const uint32_t around = withBackdrop ? 0x00FF00u : 0x263248u;  // the backdrop, else the clear colour
      const std::string shape = std::to_string(c.w) + "x" + std::to_string(c.h) + (withBackdrop ? "" : " bare");
      if (c.outsideX >= 0) {
        EXPECT_EQ(target.px(c.outsideX, c.outsideY), around) << shape;
      }
      EXPECT_EQ(target.px(0, 0), c.outsideX >= 0 ? around : 0xFF0000u) << shape;
      EXPECT_EQ(target.px(c.w - 1, c.h - 1), around) << shape;
      // Inside the view's top-left corner: the square; just outside it: not the square.
      EXPECT_EQ(target.px(v.x + 1, v.y + 1), 0xFF0000u) << shape;
      if (v.x > 0) {
        EXPECT_EQ(target.px(v.x - 1, v.y + 1), around) << shape;
      }
      if (v.y > 0) {
        EXPECT_EQ(target.px(v.x + 1, v.y - 1), around) << shape;
      }
    }
  }
}

// In a 16:9 target (160 x 90: the view is 51 x 90 in the middle) a green backdrop fills
// everything and a blue overlay a little larger than the view stands at x: over the view,
// or part-way in, it reaches on to the target's edges that its own edges pass; parked
// beside the view it shows nowhere, not even on the backdrop in the bars.
TEST(SceneRendererOverlay, AnOverlayOverTheViewReachesTheWindowEdgesAndOneParkedBesideItIsNotDrawn) {
  struct Case {
    float x;                    // world x of the overlay's centre
    uint32_t left, mid, right;  // pixels at x 2, 70 (a unit left of the centre) and 157 of the middle row
  };
  constexpr uint32_t kGreen = 0x00FF00u, kBlue = 0x0000FFu;
  const Case cases[] = {
      {0, kBlue, kBlue, kBlue},       // over the view: the bars too
      {-3, kBlue, kBlue, kGreen},     // sliding in from the left: the left bar and half the view
      {-10, kGreen, kGreen, kGreen},  // parked beside the view
      {10, kGreen, kGreen, kGreen},
  };
  Assets::get().setRoots({FB_SOURCE_DIR "/tests/unit/sdl/assets"});
  for (const auto& c : cases) {
    Target target(160, 90);
    Scene scene("s", -1);
    tile(scene, "bg", {0, 0, 0}, {40, 40, 1}, {0, 1, 0, 1}).object().setBackdrop(true);
    SpriteRenderer& dim = tile(scene, "dim", {c.x, 0, 0}, {6, 10.4f, 1}, {0, 0, 1, 1});
    dim.object().setOverlay(true);
    dim.order = 5;
    target.draw(scene);
    EXPECT_EQ(target.px(2, 45), c.left) << "x " << c.x;
    EXPECT_EQ(target.px(70, 45), c.mid) << "x " << c.x;
    EXPECT_EQ(target.px(157, 45), c.right) << "x " << c.x;
  }
}

// bleed_edges is a 1800 x 1400 backdrop of hard edges; in these targets it lands on whole
// pixels, so its raster is drawn without resampling and each target pixel is one raster
// pixel. Drawn as a backdrop it is rasterized only for the part the target shows, yet every
// pixel equals the whole raster's at that place: where it is first drawn, and after it
// moves (the part changes, as it does when the window changes shape).
TEST(SceneRendererBackdrop, APartOfTheBackdropGivesTheWholeRastersPixels) {
  struct Case {
    int w, h;
    int left, top;  // where the 288 x 224 (or 162 x 126) raster's corner lands, pixels
    Vec3 move;      // world units, whole pixels within the bleed
  };
  const Case cases[] = {
      {90, 160, -99, -32, {1, -1, 0}},  // 9:16, 16 pixels a unit
      {160, 90, -1, -18, {0, -1, 0}},   // 16:9, 9 pixels a unit: a pixel of bleed left and right
      {90, 210, -99, -7, {2, 0, 0}},    // 9:21: 7 pixels above and below
  };
  Assets::get().setRoots({FB_SOURCE_DIR "/tests/unit/sdl/assets"});
  const std::string svg = [] {
    std::ifstream in(FB_SOURCE_DIR "/tests/unit/sdl/assets/art/bleed_edges.svg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  for (const auto& c : cases) {
    Target target(c.w, c.h);
    const float perUnit = target.view().pixelsPerUnit;
    const int rasterW = static_cast<int>(std::lround(18 * perUnit)),
              rasterH = static_cast<int>(std::lround(14 * perUnit));
    std::string problem;
    SurfacePtr decoded = AssetCheck::decodeSvg(svg, rasterW, rasterH, problem);
    ASSERT_NE(decoded, nullptr) << problem;
    SurfacePtr whole(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    auto expectWholeRaster = [&](int left, int top, const char* when) {
      ASSERT_TRUE(left <= 0 && top <= 0 && left + rasterW >= c.w && top + rasterH >= c.h)
          << "the raster covers the target";
      int worst = 0;
      for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) {
          const uint32_t want =
              static_cast<const uint32_t*>(whole->pixels)[(y - top) * (whole->pitch / 4) + (x - left)];
          const uint32_t got = target.px(x, y);
          for (int shift = 0; shift < 24; shift += 8) {
            worst = std::max(worst,
                             std::abs(static_cast<int>(got >> shift & 0xFF) - static_cast<int>(want >> shift & 0xFF)));
          }
        }
      }
      EXPECT_LE(worst, 2) << c.w << "x" << c.h << " " << when;
    };
    Scene scene("s", -1);
    Object& back = scene.create("bg");
    back.setBackdrop(true);
    back.add<SpriteRenderer>().sprite = Image("bleed_edges");
    target.draw(scene);
    expectWholeRaster(c.left, c.top, "first drawn");
    // Only the part was made.
    EXPECT_LT(target.drawer().textures().bytes(), static_cast<size_t>(rasterW) * rasterH * 4) << c.w << "x" << c.h;
    back.setLocalPosition(c.move);
    const int dx = static_cast<int>(std::lround(c.move.x * perUnit)),
              dy = -static_cast<int>(std::lround(c.move.y * perUnit));
    target.draw(scene);
    expectWholeRaster(c.left + dx, c.top + dy, "moved");
    for (int i = 0; i < 4; ++i) target.draw(scene);  // settled: a raster of the new part
    expectWholeRaster(c.left + dx, c.top + dy, "moved and settled");
  }
}

}  // namespace
}  // namespace fb

namespace fb {
namespace {

// A pour's particles are streaks: `stretch` lengthens each one along its own motion and
// leaves its width; at 1 it stays the square it always was.
TEST_F(SceneRendererTest, AStretchedParticleLiesAlongItsMotion) {
  struct Case {
    float angle;  // degrees counterclockwise from +x
    float stretch;
    Vec3 probe;
    bool covered;
  };
  const Case cases[] = {
      {0, 3, {1.2f, 0, 0}, true},                                    // along the motion, within 1.5 of the centre
      {0, 3, {-1.2f, 0, 0}, true},                                   // and behind it
      {0, 3, {0, 0.8f, 0}, false},                                   // across it the width stays 1
      {0, 1, {1.2f, 0, 0}, false},                                   // unstretched: a square of side 1
      {0, 1, {0.3f, 0.3f, 0}, true}, {-90, 3, {0, -1.2f, 0}, true},  // falling: the streak stands upright
      {-90, 3, {1.2f, 0, 0}, false},
  };
  Object* previous = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " stretch " << c.stretch);
    if (previous) previous->setActive(false);
    previous = &scene_.create("pour");
    auto& ps = previous->add<ParticleSystem>();
    ps.burst = 1;
    ps.lifetime = 10;
    ps.lifetimeRandom = 0;
    ps.speed = 1;
    ps.speedRandom = 0;
    ps.angle = c.angle;
    ps.spread = 0;
    ps.startSize = ps.endSize = 1;
    ps.sizeRandom = 0;
    ps.stretch = c.stretch;
    ps.startColor = ps.endColor = Color{1, 0, 0, 1};
    ps.image = Image("white");
    ps.Play();
    ps.simulate(0.001f);
    draw();
    EXPECT_EQ(pixel(c.probe) == 0xFF0000u, c.covered);
  }
}

}  // namespace
}  // namespace fb

namespace fb {
namespace {

// How two targets of one size differ: the largest difference of one colour channel, and
// the pixels off by more than 2 levels.
struct Difference {
  int worst = 0, pixelsOff = 0;
};
Difference difference(const Target& a, const Target& b, int w, int h) {
  Difference d;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int pixel = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        pixel = std::max(pixel, std::abs(static_cast<int>(a.px(x, y) >> shift & 0xFF) -
                                         static_cast<int>(b.px(x, y) >> shift & 0xFF)));
      }
      d.worst = std::max(d.worst, pixel);
      if (pixel > 2) ++d.pixelsOff;
    }
  }
  return d;
}

// Bands are cuts of the picture: the rasterizer's drift moves an antialiased pixel here and
// there by a few levels, while a band a row off its place would change whole rows of edges.
void expectAsMadeWhole(const Target& banded, const Target& whole, const char* what) {
  const Difference d = difference(banded, whole, 90, 160);
  EXPECT_LE(d.worst, 8) << what;
  EXPECT_LE(d.pixelsOff, 4) << what;
}

// bleed_edges, a backdrop (the part the target shows) or a sprite twice the view's width
// (its whole raster): the larger rasters preparation makes.
void addLargePicture(Scene& scene, bool backdrop) {
  Object& o = scene.create("picture");
  o.setBackdrop(backdrop);
  if (!backdrop) o.setLocalScale({0.7f, 0.7f, 1});
  o.add<SpriteRenderer>().sprite = Image("bleed_edges");
}

// A large picture prepared a band a call (a budget of nothing, bands of a thousand pixels)
// keeps its place in the list until its last band is in, and is then one raster: the entry
// draws it without making another, as it looks made whole within the rasterizer's drift.
TEST(SceneRendererBands, ALargePictureIsPreparedABandACallAndLooksAsMadeWhole) {
  Assets::get().setRoots({FB_SOURCE_DIR "/tests/unit/sdl/assets"});
  for (const bool backdrop : {true, false}) {
    Scene next("large", -1);
    addLargePicture(next, backdrop);
    Target banded(90, 160), whole(90, 160);
    banded.drawer().textures().setBandPixels(1000);
    banded.draw(Scene("empty", -1));  // the target's size, for the preparation
    int calls = 0, made = 0;
    while (banded.drawer().preparationLeft() > 0 || calls == 0) {
      made += banded.drawer().prepare(&next, banded.view(), 0.0);
      ++calls;
      if (banded.drawer().preparationLeft() > 0) {
        EXPECT_TRUE(banded.drawer().textures().banding()) << "the picture keeps its place while its bands go on";
      }
      ASSERT_LE(calls, 200);
    }
    // The backdrop's visible part is 92 x 162 pixels, the sprite's raster 202 x 157.
    EXPECT_GE(calls, backdrop ? 14 : 30) << backdrop;
    EXPECT_EQ(made, 1) << backdrop;
    EXPECT_FALSE(banded.drawer().textures().banding()) << "the staging surface is let go";
    const uint64_t prepared = banded.drawer().textures().rasterizations();
    EXPECT_EQ(prepared, 1u) << "the bands are one raster";
    banded.draw(next);
    EXPECT_EQ(banded.drawer().textures().rasterizations(), prepared) << "the entry draws the prepared raster";
    whole.draw(next);
    expectAsMadeWhole(banded, whole, backdrop ? "backdrop" : "sprite");
  }
}

// The scene comes in before its picture's bands are all in: its first draw finishes the
// bands (one raster, not a second made whole), looks as made whole, and the preparation
// that goes on afterwards makes nothing more.
TEST(SceneRendererBands, AnEntryBeforeTheLastBandDrawsThePictureWhole) {
  Assets::get().setRoots({FB_SOURCE_DIR "/tests/unit/sdl/assets"});
  for (const int callsBefore : {1, 5}) {
    Scene next("large", -1);
    addLargePicture(next, true);
    Target banded(90, 160), whole(90, 160);
    banded.drawer().textures().setBandPixels(1000);
    banded.draw(Scene("empty", -1));
    for (int i = 0; i < callsBefore; ++i) EXPECT_EQ(banded.drawer().prepare(&next, banded.view(), 0.0), 0);
    ASSERT_TRUE(banded.drawer().textures().banding());
    banded.draw(next);
    EXPECT_EQ(banded.drawer().textures().rasterizations(), 1u) << callsBefore;
    EXPECT_FALSE(banded.drawer().textures().banding());
    whole.draw(next);
    expectAsMadeWhole(banded, whole, callsBefore == 1 ? "after one band" : "after five bands");
    EXPECT_EQ(banded.drawer().prepare(&next, banded.view(), 0.0), 0);
    EXPECT_EQ(banded.drawer().preparationLeft(), 0u);
    EXPECT_EQ(banded.drawer().textures().rasterizations(), 1u) << callsBefore;
  }
}

}  // namespace
}  // namespace fb
