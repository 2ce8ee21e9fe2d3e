// The contact world against its floor, a bare Box2D world stepping the same bodies:
//   BM_ContactWorldStep / BM_BareBox2DStep   a minigame-sized set of about 30 sensor bodies
//     (items stuck in a turning board, berries, a thrown item) moved every step;
//   BM_EffectsFrame / BM_EffectsBareBox2DStep   the headless frame of the "effects" scene
//     (its busiest), and a bare Box2D step of the colliders that scene has.
// The bare step is what Box2D itself charges for the same bodies with SetTransform and
// Step(1/60, 1, 1), including its solver and per-island profiling timers.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/box2d/contact_world.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/core/manifest.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/engine.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"

namespace fb {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

struct Body {
  Vec2 position;
  float degrees;
  ContactWorld::Shape shape;
};

// Where the bodies of a minigame-sized frame are at step s: 24 items stuck round a board
// that turns 2 degrees a step, 5 berries on a ring that turns the other way, and one item
// flying up from below.
std::vector<Body> minigameBodies(int s) {
  std::vector<Body> out;
  const float turn = static_cast<float>(s) * 2.0f;
  out.push_back({{0, 1.5f}, turn, {true, {}, 1.2f, {}}});  // the board
  for (int i = 0; i < 24; ++i) {
    const float a = (turn + static_cast<float>(i) * 15.0f) * kDegToRad;
    out.push_back({{1.6f * std::cos(a), 1.5f + 1.6f * std::sin(a)},
                   turn + static_cast<float>(i) * 15.0f,
                   {false, {0.08f, 0.35f}, 0, {}}});
  }
  for (int i = 0; i < 5; ++i) {
    const float a = (-turn + static_cast<float>(i) * 72.0f) * kDegToRad;
    out.push_back({{2.1f * std::cos(a), 1.5f + 2.1f * std::sin(a)}, 0, {true, {}, 0.2f, {}}});
  }
  out.push_back({{0, -4.0f + static_cast<float>(s % 60) * 0.1f}, 0, {false, {0.08f, 0.35f}, 0, {}}});
  return out;
}

// A bare Box2D world holding the same bodies the contact world would: dynamic, no gravity,
// never sleeping, one sensor fixture each.
struct BareWorld {
  b2World world{b2Vec2(0, 0)};
  std::vector<b2Body*> bodies;

  explicit BareWorld(const std::vector<Body>& at) {
    for (const Body& b : at) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.gravityScale = 0;
      def.allowSleep = false;
      def.position.Set(b.position.x, b.position.y);
      def.angle = b.degrees * kDegToRad;
      b2Body* body = world.CreateBody(&def);
      b2FixtureDef f;
      f.isSensor = true;
      b2PolygonShape box;
      b2CircleShape circle;
      if (b.shape.circle) {
        circle.m_radius = b.shape.radius;
        f.shape = &circle;
      } else {
        box.SetAsBox(b.shape.halfExtents.x, b.shape.halfExtents.y);
        f.shape = &box;
      }
      body->CreateFixture(&f);
      bodies.push_back(body);
    }
  }
  void step(const std::vector<Body>& at) {
    for (size_t i = 0; i < at.size(); ++i) {
      bodies[i]->SetTransform(b2Vec2(at[i].position.x, at[i].position.y), at[i].degrees * kDegToRad);
    }
    world.Step(1.0f / 60.0f, 1, 1);
  }
};

// The positions of 120 steps, computed up front so both benchmarks pay only for placing.
const std::vector<std::vector<Body>>& minigameSteps() {
  static const std::vector<std::vector<Body>> steps = [] {
    std::vector<std::vector<Body>> s;
    for (int i = 0; i < 120; ++i) s.push_back(minigameBodies(i));
    return s;
  }();
  return steps;
}

void BM_ContactWorldStep(benchmark::State& state) {
  ContactWorld world;
  const auto& steps = minigameSteps();
  size_t s = 0;
  size_t contacts = 0;
  for (auto _ : state) {
    const std::vector<Body>& at = steps[s++ % steps.size()];
    for (size_t i = 0; i < at.size(); ++i) world.place(i + 1, at[i].position, at[i].degrees, at[i].shape);
    contacts += world.step().size();
  }
  state.counters["bodies"] = static_cast<double>(steps[0].size());
  state.counters["begins_per_step"] = static_cast<double>(contacts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ContactWorldStep)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep(benchmark::State& state) {
  const auto& steps = minigameSteps();
  BareWorld bare(steps[0]);
  size_t s = 0;
  for (auto _ : state) bare.step(steps[s++ % steps.size()]);
  state.counters["bodies"] = static_cast<double>(steps[0].size());
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

bool enterEffects(Engine& engine) {
  Log::setQuiet(true);
  Assets::get().setRoots({FB_SOURCE_DIR "/assets", FB_BUILD_ASSETS});
  std::string error;
  auto manifest = loadManifest(FB_SOURCE_DIR "/assets/game.json", error);
  if (!manifest) return false;
  SceneManager::get().setManifest(*manifest);
  if (!SceneManager::get().enterNow("effects")) return false;
  for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60.0f);
  return true;
}

void BM_EffectsFrame(benchmark::State& state) {
  Engine engine;
  if (!enterEffects(engine)) {
    state.SkipWithError("effects did not load");
    return;
  }
  for (auto _ : state) engine.frame(1.0f / 60.0f);
  state.counters["bodies"] = static_cast<double>(Physics2D::get().bodyCount());
  SceneManager::get().reset();
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

// The colliders of the effects scene where they are after two seconds, as bare bodies.
void BM_EffectsBareBox2DStep(benchmark::State& state) {
  Engine engine;
  if (!enterEffects(engine)) {
    state.SkipWithError("effects did not load");
    return;
  }
  std::vector<Body> at;
  SceneManager::get().current().visit([&](Object& o) {
    const auto* c = o.get<Collider2D>();
    if (!c || !c->enabled() || !o.activeInHierarchy()) return true;
    const Vec3 centre = c->worldCenter();
    const Vec3 scale = o.lossyScale();
    ContactWorld::Shape shape;
    shape.circle = c->shape == Collider2D::Shape::Circle;
    shape.radius = c->radius * std::fabs(scale.x);
    shape.halfExtents = {0.5f * c->size.x * std::fabs(scale.x), 0.5f * c->size.y * std::fabs(scale.y)};
    at.push_back({{centre.x, centre.y}, o.rotation(), shape});
    return true;
  });
  SceneManager::get().reset();
  BareWorld bare(at);
  for (auto _ : state) bare.step(at);
  state.counters["bodies"] = static_cast<double>(at.size());
}
BENCHMARK(BM_EffectsBareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fb

BENCHMARK_MAIN();
