// The headless frame of "minigame" in play (update, physics, routines, tweens, particles;
// no drawing) with ten items stuck in the turning board, its berries out and one item
// ready, beside one bare Box2D step of the same colliders:
//   BM_MinigameFrame          microseconds and heap allocations per frame
//   BM_MinigameBareBox2DStep  SetTransform of every body and Step(1/60, 1, 1), the bodies
//                             turning with the board as the scene's do
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/support/alloc_counter.hpp"
#include "bench/support/bare_box2d.hpp"
#include "bench/support/game_content.hpp"
#include "flow/game_manager.hpp"
#include "minigame/c_object_rotation_mode.hpp"
#include "minigame/level_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/camera.hpp"

namespace fb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using bench::kDegToRad;

void press(Engine& engine, bool down) {
  Input::setPointer(Camera::worldToScreen({0, -4.2f, 0}), down);
  engine.frame(kFrame);
}

// Enters "minigame" on a board of ten with 2 s turns and throws ten items 36 degrees apart
// (the count is raised before the last throw so the board stays whole), then brings out
// the berries the higher levels use.
bool enterWithTenStuck(Engine& engine) {
  Log::setQuiet(true);
  std::string error;
  if (!bench::openGameContent(error)) return false;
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

void BM_MinigameBareBox2DStep(benchmark::State& state) {
  Engine engine;
  if (!enterWithTenStuck(engine)) {
    state.SkipWithError("minigame did not reach ten stuck items");
    return;
  }
  Scene& scene = SceneManager::get().current();
  const Object& boardObject = scene.require<c_object_rotation_mode>().object();
  const Vec3 centre = boardObject.position();
  const std::vector<bench::BareBody> at = bench::sceneBodies(scene);
  // Which bodies sit on the board and turn about its centre with it.
  std::vector<bool> turns;
  for (const bench::BareBody& b : at) {
    bool on = false;
    for (const Object* up = b.object->parent(); up; up = up->parent()) on = on || up == &boardObject;
    turns.push_back(on);
  }
  SceneManager::get().reset();

  bench::BareWorld bare(at);
  // 3 degrees a step: a 2 s turn.
  float turn = 0;  // degrees
  for (auto _ : state) {
    turn += 3.0f;
    const float c = std::cos(turn * kDegToRad);
    const float s = std::sin(turn * kDegToRad);
    for (size_t i = 0; i < at.size(); ++i) {
      const bench::BareBody& b = at[i];
      if (!turns[i]) {
        bare.place(i, b.position, b.degrees);
        continue;
      }
      const float dx = b.position.x - centre.x;
      const float dy = b.position.y - centre.y;
      bare.place(i, {centre.x + c * dx - s * dy, centre.y + s * dx + c * dy}, b.degrees + turn);
    }
    bare.step();
  }
  state.counters["bodies"] = static_cast<double>(at.size());
}
BENCHMARK(BM_MinigameBareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fb

BENCHMARK_MAIN();
