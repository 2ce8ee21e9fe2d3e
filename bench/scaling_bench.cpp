// How the engine's costs grow with the number of objects, from 100 to 100,000: a headless
// frame, a press hit test, a draw-list build, and building and unloading the scene. Every
// benchmark reports ns_per_object; a cost that grows linearly keeps that figure flat from
// one size to the next, so the growth shows at a glance down the column. The BigO lines
// at the end of each family give the fitted curve and its RMS spread.
//
//   taskset -c 2,3 ./build/bench/scaling_bench --benchmark_counters_tabular=true
//
// The scene: groups of ten objects (a parent and nine children) laid out on a grid one world
// unit apart, every one with a sprite, every second with a script that moves it each frame
// and turns it from a routine, every fourth with a 2D collider, every hundredth with a 3D
// trigger box.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string>

#include "bench/support/thread_clock.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/scheduler.hpp"
#include "platform/core/time.hpp"
#include "platform/engine.hpp"
#include "platform/input/pointer_dispatch.hpp"
#include "platform/render/draw_list.hpp"

namespace fb {

// Sways its object about where it started and turns it a degree per step of a routine that
// waits a frame between steps.
class ScaleSway : public Component {
 public:
  float phase = 0;
  void Start() override {
    base_ = object().localPosition();
    startRoutine(turn(), "turn");
  }
  void Update() override {
    phase += Time::deltaTime();
    Vec3 p = base_;
    p.x += 0.05f * std::sin(phase * 3.0f);
    object().setLocalPosition(p);
  }
  Routine turn() {
    while (true) {
      co_await wait(0.0f);
      object().setLocalRotation(object().localRotation() + 1.0f);
    }
  }
  static void Describe(TypeBuilder<ScaleSway>& t) { t.field("phase", &ScaleSway::phase); }

 private:
  Vec3 base_{0, 0, 0};
};
FB_REGISTER_COMPONENT(ScaleSway)

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::string objectText(int i, float x, float y) {
  std::string o = R"({"name": "o)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) + ", " +
                  std::to_string(y) + R"(], "sprite": {"image": "effects/card", "order": )" + std::to_string(i % 7) +
                  "}";
  if (i % 4 == 0) o += R"(, "collider2d": {"box": [0.4, 0.4], "trigger": true})";
  if (i % 100 == 0) o += R"(, "trigger3d": {"size": [0.6, 0.6, 1]})";
  if (i % 2 == 0) o += R"(, "components": [{"type": "ScaleSway"}])";
  return o;
}

// Groups [first, last) of a scene of n objects (a multiple of 10), each group a parent and
// nine children.
std::string sceneText(int n, int first, int last) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  std::string objects;
  for (int g = first; g < last; ++g) {
    std::string children;
    const int head = g * 10;
    for (int k = 1; k < 10; ++k) {
      const int i = head + k;
      // Children sit relative to their parent, all on the same grid.
      const float dx = static_cast<float>(i % side - head % side);
      const float dy = static_cast<float>(i / side - head / side);
      children += std::string(k > 1 ? "," : "") + objectText(i, dx, dy) + "}";
    }
    objects += std::string(g > first ? "," : "") +
               objectText(head, static_cast<float>(head % side), static_cast<float>(head / side)) +
               R"(, "children": [)" + children + "]}";
  }
  return R"({"objects": [)" + objects + "]}";
}

// Scene descriptions are read once per size and kept: reading JSON is not what is measured.
// A scene file may hold a few thousand objects, so the big scenes are read in parts of a
// thousand and their roots put together.
const LoadResult& description(int n) {
  static std::map<int, LoadResult> cache;
  auto it = cache.find(n);
  if (it != cache.end()) return it->second;
  constexpr int kGroupsPerPart = 100;
  LoadResult whole;
  whole.sceneName = "scale";
  for (int g = 0; g < n / 10 && whole.ok(); g += kGroupsPerPart) {
    LoadResult part = readSceneText("scale.json", sceneText(n, g, std::min(n / 10, g + kGroupsPerPart)), "scale", -1);
    whole.errors.insert(whole.errors.end(), part.errors.begin(), part.errors.end());
    for (auto& root : part.roots) whole.roots.push_back(std::move(root));
  }
  return cache.emplace(n, std::move(whole)).first->second;
}

bool enterScene(benchmark::State& state, int n) {
  Log::setQuiet(true);
  Assets::get().setRoots({FB_SOURCE_DIR "/assets", FB_BUILD_ASSETS});
  const LoadResult& desc = description(n);
  if (!desc.ok()) {
    state.SkipWithError(desc.errors[0].c_str());
    return false;
  }
  SceneManager::get().enter(desc);
  return true;
}

void perObject(benchmark::State& state, int n) {
  state.counters["objects"] = n;
  state.counters["ns_per_object"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(n);
}

void BM_ScaleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine engine;
  if (!enterScene(state, n)) return;
  for (int i = 0; i < 10; ++i) engine.frame(kFrame);  // starts, first routine steps, first contacts
  for (auto _ : state) engine.frame(kFrame);
  perObject(state, n);
  SceneManager::get().reset();
  Scheduler::get().clear();
}

void BM_ScalePressHitTest(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine engine;
  if (!enterScene(state, n)) return;
  engine.frame(kFrame);
  // A point on the first object, so the test has to rank a hit against the whole scene.
  for (auto _ : state) benchmark::DoNotOptimize(PointerDispatch::hitTest({0.0f, 0.0f, 0.0f}));
  perObject(state, n);
  SceneManager::get().reset();
  Scheduler::get().clear();
}

void BM_ScaleDrawListBuild(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine engine;
  if (!enterScene(state, n)) return;
  engine.frame(kFrame);
  DrawList list;
  for (auto _ : state) {
    // A frame moves and turns half the objects; the list is built from the new poses.
    state.PauseTiming();
    engine.frame(kFrame);
    state.ResumeTiming();
    list.buildCurrent();
    benchmark::DoNotOptimize(list.items().data());
  }
  perObject(state, n);
  SceneManager::get().reset();
  Scheduler::get().clear();
}

// Builds the scene, runs one frame (components start, routines begin, bodies are made),
// then unloads it; build and unload are timed apart and reported per object as well.
void BM_ScaleBuildUnload(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine engine;
  Log::setQuiet(true);
  Assets::get().setRoots({FB_SOURCE_DIR "/assets", FB_BUILD_ASSETS});
  const LoadResult& desc = description(n);
  if (!desc.ok()) {
    state.SkipWithError(desc.errors[0].c_str());
    return;
  }
  using Clock = bench::ThreadClock;  // CPU time: the machine may be busy with other work
  Clock::duration build{}, unload{};
  for (auto _ : state) {
    state.PauseTiming();
    LoadResult copy = desc;
    state.ResumeTiming();
    auto t0 = Clock::now();
    SceneManager::get().enter(std::move(copy));
    auto t1 = Clock::now();
    state.PauseTiming();
    engine.frame(kFrame);
    state.ResumeTiming();
    auto t2 = Clock::now();
    SceneManager::get().reset();
    auto t3 = Clock::now();
    build += t1 - t0;
    unload += t3 - t2;
  }
  const double per = static_cast<double>(state.iterations()) * n;
  state.counters["build_ns_per_object"] = std::chrono::duration<double, std::nano>(build).count() / per;
  state.counters["unload_ns_per_object"] = std::chrono::duration<double, std::nano>(unload).count() / per;
  perObject(state, n);
  Scheduler::get().clear();
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int n : {100, 1000, 10000, 30000, 100000}) b->Arg(n);
  b->Complexity(benchmark::oN);
}

BENCHMARK(BM_ScaleFrame)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScalePressHitTest)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleDrawListBuild)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleBuildUnload)->Apply(sizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fb

BENCHMARK_MAIN();
