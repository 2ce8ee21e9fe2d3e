// Drawing a scene of 60 sprites (some rotated, scaled, see-through) into a 540x960
// software target, against the floor: the same textures drawn with bare SDL calls
// (SDL_RenderCopyEx with precomputed rectangles, angles and colours). Also counts heap
// allocations per drawn frame in the steady state. With masks, every item is cut to an
// octagon of its own (a drink in its glass: the quad clipped on the CPU, drawn as geometry).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/alloc_counter.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/image_info.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/sprite_mask.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/view.hpp"
#include "platform/sdl/scene_renderer.hpp"

namespace fb {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 60;

struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// A backdrop and 59 items on a grid; every third turned, every fourth scaled, every fifth
// see-through, every seventh mirrored.
void buildScene(Scene& scene, bool masked) {
  Assets::get().setRoots({FB_BUILD_ASSETS});
  auto& back = scene.create("backdrop").add<SpriteRenderer>();
  back.sprite = Image("demo/backdrop");
  back.order = -10;
  const char* images[] = {"demo/mango", "demo/peach", "demo/cup", "demo/arrow", "demo/berry"};
  for (int i = 1; i < kSprites; ++i) {
    Object& o = scene.create("item" + std::to_string(i));
    o.setLocalPosition({-2.2f + static_cast<float>(i % 6) * 0.9f, 4.3f - static_cast<float>(i / 6) * 0.9f, 0});
    if (i % 3 == 0) o.setLocalRotation(static_cast<float>(i * 17 % 360));
    if (i % 4 == 0) o.setLocalScale({0.7f, 0.7f, 1});
    auto& s = o.add<SpriteRenderer>();
    s.sprite = Image(images[i % 5]);
    s.order = i % 4;
    if (i % 5 == 0) s.color.a = 0.6f;
    s.flipX = i % 7 == 0;
    if (!masked) continue;
    Object& inside = o.addChild(std::make_unique<Object>("inside"));
    auto& mask = inside.add<SpriteMask>();
    for (int k = 0; k < 8; ++k) {
      const float a = static_cast<float>(k) * 0.785398f;
      mask.outline.push_back({0.4f * std::cos(a), 0.3f * std::sin(a)});
    }
    s.maskedBy = Ref<SpriteMask>(mask);
  }
}

struct Prepared {
  Scene scene{"bench", -1};
  Target target;
  SceneRenderer drawer{target.renderer};
  DrawList list;
  View view = View::letterbox(kWidth, kHeight);

  explicit Prepared(bool masked = false) {
    Log::setQuiet(true);
    buildScene(scene, masked);
    const Scene* scenes[] = {&scene};
    list.build(scenes);
    for (int i = 0; i < 5; ++i) frame();  // every raster settled
  }
  void frame() {
    drawer.clear();
    drawer.draw(list, view);
  }
};

// Argument 1: every item masked.
void BM_SceneRenderer60Sprites(benchmark::State& state) {
  Prepared p(state.range(0) == 1);
  const Scene* scenes[] = {&p.scene};
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench::allocations();
    p.list.build(scenes);  // the window rebuilds its list every frame
    p.frame();
    SDL_RenderFlush(p.target.renderer);
    allocations += bench::allocations() - before;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["rasters"] = static_cast<double>(p.drawer.textures().rasterizations());
}

void BM_BareSdl60Sprites(benchmark::State& state) {
  Prepared p;
  // The same textures as the scene renderer uses, at the same places.
  struct Draw {
    SDL_Texture* texture;
    SDL_FRect dst;
    double angle;
    SDL_RendererFlip flip;
    Uint8 alpha;
  };
  std::vector<Draw> draws;
  const float k = p.view.pixelsPerUnit / 100.0f;
  for (const DrawItem& item : p.list.items()) {
    const auto& s = static_cast<const SpriteRenderer&>(*item.component);
    const Vec2 natural = imagePixelSize(s.sprite);
    const float w = natural.x * k * std::fabs(item.pose.scale.x);
    const float h = natural.y * k * std::fabs(item.pose.scale.y);
    const int iw = static_cast<int>(std::lround(w));
    const int ih = static_cast<int>(std::lround(h));
    SDL_Texture* t = p.drawer.textures().get(s.sprite, iw, ih, true, iw, ih).texture;
    const Vec2 c = p.view.toPixels(item.pose.position);
    draws.push_back({t,
                     {c.x - w / 2, c.y - h / 2, w, h},
                     -item.pose.rotation,
                     s.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                     static_cast<Uint8>(s.color.a * 255)});
  }
  for (auto _ : state) {
    p.drawer.clear();
    for (const Draw& d : draws) {
      SDL_SetTextureColorMod(d.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(d.texture, d.alpha);
      SDL_RenderCopyExF(p.target.renderer, d.texture, nullptr, &d.dst, d.angle, nullptr, d.flip);
    }
    SDL_RenderFlush(p.target.renderer);
  }
}

BENCHMARK(BM_SceneRenderer60Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdl60Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fb

BENCHMARK_MAIN();
