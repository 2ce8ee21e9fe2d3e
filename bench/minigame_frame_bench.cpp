// The headless frame of "minigame" in play (update, physics, routines, tweens, particles;
// no drawing) with ten items stuck in the turning board, its berries out and one item
// ready, beside one bare Box2D step of the same colliders:
//   BM_MinigameFrame          microseconds and heap allocations per frame
//   BM_MinigameBareBox2DStep  SetTransform of every body and Step(1/60, 1, 1), the bodies
//                             turning with the board as the scene's do
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/support/alloc_counter.hpp"
#include "flow/game_manager.hpp"
#include "minigame/c_object_rotation_mode.hpp"
#include "minigame/level_manager.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/core/manifest.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/camera.hpp"

namespace fb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

void press(Engine& engine, bool down) {
  Input::setPointer(Camera::worldToScreen({0, -4.2f, 0}), down);
  engine.frame(kFrame);
}

// Enters "minigame" on a board of ten with 2 s turns and throws ten items 36 degrees apart
// (the count is raised before the last throw so the board stays whole), then brings out
// the berries the higher levels use.
bool enterWithTenStuck(Engine& engine) {
  Log::setQuiet(true);
  Assets::get().setRoots({FB_SOURCE_DIR "/assets", FB_BUILD_ASSETS});
  std::string error;
  auto manifest = loadManifest(FB_SOURCE_DIR "/assets/game.json", error);
  if (!manifest) return false;
  SceneManager::get().setManifest(*manifest);
  SceneManager::get().reset();
  Input::reset();
  Camera::setWindowSize(540, 960);
  Random::clearForced();
  Random::force(0.99);  // ten items
  Random::force(0.5);
  for (int i = 0; i < 2; ++i) Random::force(0);  // 2 s turns while the items go in
  if (!SceneManager::get().enterNow("minigame")) return false;
  engine.frame(kFrame);
  Scene& scene = SceneManager::get().current();
  LevelManager& level = scene.require<LevelManager>();
  c_object_rotation_mode& board = scene.require<c_object_rotation_mode>();
  for (int k = 0; k < 10; ++k) {
    if (k == 9) board.knifeCounter = 2;
    press(engine, true);
    press(engine, false);
    for (int f = 0; f < 10; ++f) engine.frame(kFrame);
  }
  // The items cut the rim's berries on their way in; the higher levels' four come out now,
  // each half-way between two stuck items so that none is cut at once.
  Object& cObj = scene.require("c_obj");
  size_t berry = 4;
  for (size_t i = 0; i < cObj.childCount() && berry < level.hurdleNBerry.size(); ++i) {
    const Object& item = cObj.child(static_cast<long long>(i));
    if (item.name() != "object") continue;
    const float a = std::atan2(item.localPosition().y, item.localPosition().x) + 18.0f * kDegToRad;
    Object& b = *level.hurdleNBerry[berry++];
    b.setLocalPosition({1.4f * std::cos(a), 1.4f * std::sin(a), 0});
    b.setActive(true);
  }
  for (int f = 0; f < 120; ++f) engine.frame(kFrame);
  return !level.isGameOver && board.knifeCounter == 1;
}

void BM_MinigameFrame(benchmark::State& state) {
  Engine engine;
  if (!enterWithTenStuck(engine)) {
    state.SkipWithError("minigame did not reach ten stuck items");
    return;
  }
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench::allocations();
    engine.frame(kFrame);
    allocations += bench::allocations() - before;
  }
  state.counters["bodies"] = static_cast<double>(Physics2D::get().bodyCount());
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  SceneManager::get().reset();
}
BENCHMARK(BM_MinigameFrame)->Unit(benchmark::kMicrosecond);

struct Body {
  b2Vec2 position;
  float degrees;
  bool circle;
  float radius;
  b2Vec2 half;
  bool turns;  // on the board: turns about its centre
};

void BM_MinigameBareBox2DStep(benchmark::State& state) {
  Engine engine;
  if (!enterWithTenStuck(engine)) {
    state.SkipWithError("minigame did not reach ten stuck items");
    return;
  }
  Scene& scene = SceneManager::get().current();
  const Object& boardObject = scene.require<c_object_rotation_mode>().object();
  const Vec3 centre = boardObject.position();
  std::vector<Body> at;
  scene.visit([&](Object& o) {
    const auto* c = o.get<Collider2D>();
    if (!c || !c->enabled() || !o.activeInHierarchy()) return true;
    const Vec3 p = c->worldCenter();
    const Vec3 s = o.lossyScale();
    bool turns = false;
    for (const Object* up = o.parent(); up; up = up->parent()) turns = turns || up == &boardObject;
    at.push_back({b2Vec2(p.x, p.y), o.rotation(), c->shape == Collider2D::Shape::Circle, c->radius * std::fabs(s.x),
                  b2Vec2(0.5f * c->size.x * std::fabs(s.x), 0.5f * c->size.y * std::fabs(s.y)), turns});
    return true;
  });
  SceneManager::get().reset();

  b2World world(b2Vec2(0, 0));
  std::vector<b2Body*> bodies;
  for (const Body& b : at) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.allowSleep = false;
    def.position = b.position;
    def.angle = b.degrees * kDegToRad;
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef f;
    f.isSensor = true;
    b2PolygonShape box;
    b2CircleShape circle;
    if (b.circle) {
      circle.m_radius = b.radius;
      f.shape = &circle;
    } else {
      box.SetAsBox(b.half.x, b.half.y);
      f.shape = &box;
    }
    body->CreateFixture(&f);
    bodies.push_back(body);
  }
  // 3 degrees a step: a 2 s turn.
  const float step = 3.0f * kDegToRad;
  float turn = 0;
  for (auto _ : state) {
    turn += step;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    for (size_t i = 0; i < at.size(); ++i) {
      const Body& b = at[i];
      if (!b.turns) {
        bodies[i]->SetTransform(b.position, b.degrees * kDegToRad);
        continue;
      }
      const float dx = b.position.x - centre.x;
      const float dy = b.position.y - centre.y;
      bodies[i]->SetTransform(b2Vec2(centre.x + c * dx - s * dy, centre.y + s * dx + c * dy),
                              b.degrees * kDegToRad + turn);
    }
    world.Step(kFrame, 1, 1);
  }
  state.counters["bodies"] = static_cast<double>(at.size());
}
BENCHMARK(BM_MinigameBareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fb

BENCHMARK_MAIN();
