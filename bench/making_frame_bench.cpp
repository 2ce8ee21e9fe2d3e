// A headless frame of the blender scene "making" in the middle of a pour (update, physics,
// routines, tweens, particle simulation; no drawing): microseconds per frame and heap
// allocations per frame. Argument: the ingredient that pours (1 jug, 4 fruit bowl).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/alloc_counter.hpp"
#include "bench/support/game_content.hpp"
#include "flow/game_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "recipe/drag1.hpp"
#include "recipe/making.hpp"

namespace fb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames measured per pour: 2 s of a pour that lasts 3.2 s (jug) or 3.5 s (bowl), from
// 0.9 s into it.
constexpr int kFramesPerPour = 120;

// Enters "making" and runs it to 0.9 s into the pour of ingredient x, when the pouring
// stream is fully out (its particles live 0.75 s).
bool startPour(Engine& engine, int x) {
  SceneManager::get().reset();
  GameManager::Instance().selected_mango = true;
  if (!SceneManager::get().enterNow("making")) return false;
  Input::reset();
  Camera::setWindowSize(540, 960);
  for (int i = 0; i < 40; ++i) engine.frame(kFrame);
  Scene& scene = SceneManager::get().current();
  Object& item = *scene.findAny(x == 4 ? "bowlm" : "jug");
  if (x == 4) {
    // Straight to the fruit bowl's turn: bring it in as the milk's hand-over does.
    item.setLocalPosition({2.11f, -2.04f, 0});
    item.add<Drag1>();
    engine.frame(kFrame);
  }
  // The player's drag: press on the item, move into the blender, let go.
  Input::setPointer(Camera::worldToScreen(item.position()), true);
  engine.frame(kFrame);
  Input::setPointer(Camera::worldToScreen(scene.findAny("grinder")->position()), true);
  engine.frame(kFrame);
  Input::setPointer(Camera::worldToScreen(scene.findAny("grinder")->position()), false);
  for (int i = 0; i < 89; ++i) engine.frame(kFrame);  // 0.1 s take-over + 0.5 s lift + 0.9 s
  return true;
}

void BM_MakingPourFrame(benchmark::State& state) {
  Log::setQuiet(true);
  std::string error;
  if (!bench::openGameContent(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Engine engine;
  const int x = static_cast<int>(state.range(0));
  long long allocations = 0;
  long long frames = 0;
  int inPour = kFramesPerPour;
  for (auto _ : state) {
    if (inPour == kFramesPerPour) {
      state.PauseTiming();
      if (!startPour(engine, x)) {
        state.SkipWithError("making did not load");
        break;
      }
      inPour = 0;
      state.ResumeTiming();
    }
    const long long before = bench::allocations();
    engine.frame(kFrame);
    allocations += bench::allocations() - before;
    ++frames;
    ++inPour;
  }
  if (SceneManager::get().currentOrNull() && !SceneManager::get().current().require<making>().grinder_check &&
      SceneManager::get().current().findAny(x == 4 ? "bowlm" : "jug")->get<Drag1>()) {
    state.SkipWithError("the drop was not taken");
  }
  state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  SceneManager::get().reset();
}
BENCHMARK(BM_MakingPourFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fb

BENCHMARK_MAIN();
