// The contact world against its floor, a bare Box2D world stepping the same bodies:
//   BM_ContactWorldStep / BM_BareBox2DStep   a minigame-sized set of about 30 sensor bodies
//     (items stuck in a turning board, berries, a thrown item) moved every step;
//   BM_EffectsFrame / BM_EffectsBareBox2DStep   the headless frame of the "effects" scene
//     (its busiest), and a bare Box2D step of the colliders that scene has.
// The bare step is what Box2D itself charges for the same bodies (bench/support/bare_box2d.hpp).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/support/bare_box2d.hpp"
#include "bench/support/game_content.hpp"
#include "platform/box2d/contact_world.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/engine.hpp"
#include "platform/physics/physics2d.hpp"

namespace fb {
namespace {

using bench::BareBody;
using bench::BareWorld;
using bench::kDegToRad;

// Where the bodies of a minigame-sized frame are at step s: 24 items stuck round a board
// that turns 2 degrees a step, 5 berries on a ring that turns the other way, and one item
// flying up from below.
std::vector<BareBody> minigameBodies(int s) {
  std::vector<BareBody> out;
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

// The positions of 120 steps, computed up front so both benchmarks pay only for placing.
const std::vector<std::vector<BareBody>>& minigameSteps() {
  static const std::vector<std::vector<BareBody>> steps = [] {
    std::vector<std::vector<BareBody>> s;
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
    const std::vector<BareBody>& at = steps[s++ % steps.size()];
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
  std::string error;
  if (!bench::openGameContent(error)) return false;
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
  const std::vector<BareBody> at = bench::sceneBodies(SceneManager::get().current());
  SceneManager::get().reset();
  BareWorld bare(at);
  for (auto _ : state) bare.step(at);
  state.counters["bodies"] = static_cast<double>(at.size());
}
BENCHMARK(BM_EffectsBareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fb

BENCHMARK_MAIN();
