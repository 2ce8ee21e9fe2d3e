// A frame of a scene with 500 objects and 500 updating components, without drawing:
// time per frame and heap allocations per frame in the steady state.
#include <benchmark/benchmark.h>

#include "bench/support/alloc_counter.hpp"
#include "platform/core/log.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/engine.hpp"

namespace fb {

// Moves its object a little every frame and runs a routine that waits a frame between
// steps: the work a typical scene script does.
class Wobble : public Component {
 public:
  float phase = 0;
  void Start() override { startRoutine(tick(), "tick"); }
  void Update() override {
    phase += Time::deltaTime();
    Vec3 p = object().localPosition();
    p.x = phase - static_cast<float>(static_cast<int>(phase));
    object().setLocalPosition(p);
  }
  Routine tick() {
    while (true) {
      co_await wait(0.0f);
      object().setLocalRotation(object().localRotation() + 1.0f);
    }
  }
  static void Describe(TypeBuilder<Wobble>& t) { t.field("phase", &Wobble::phase); }
};
FB_REGISTER_COMPONENT(Wobble)

namespace {

std::string sceneText() {
  std::string objects;
  for (int g = 0; g < 50; ++g) {
    std::string children;
    for (int i = 0; i < 9; ++i) {
      children += std::string(i ? "," : "") + R"({"name": "c)" + std::to_string(i) +
                  R"(", "components": [{"type": "Wobble"}]})";
    }
    objects += std::string(g ? "," : "") + R"({"name": "g)" + std::to_string(g) +
               R"(", "components": [{"type": "Wobble"}], "children": [)" + children + "]}";
  }
  return R"({"objects": [)" + objects + "]}";
}

void BM_CoreFrame500(benchmark::State& state) {
  Log::setQuiet(true);
  Engine engine;
  LoadResult r = readSceneText("bench.json", sceneText(), "bench", -1);
  if (!r.ok()) {
    state.SkipWithError(r.errors[0].c_str());
    return;
  }
  SceneManager::get().enter(std::move(r));
  for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60.0f);  // warm up: starts, first routine steps
  long long before = 0;
  long long frames = 0;
  for (auto _ : state) {
    if (frames == 0) before = bench::allocations();
    engine.frame(1.0f / 60.0f);
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(bench::allocations() - before) / static_cast<double>(frames);
  state.counters["objects"] = 500;
  SceneManager::get().reset();
}
BENCHMARK(BM_CoreFrame500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fb

BENCHMARK_MAIN();
