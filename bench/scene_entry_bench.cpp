// A scene entry through the loading screen on a first start (an empty raster cache on
// disk): "loading" with the game record's name set to the target, drawn every frame on a
// 540x960 software target (the window's default size) as the window draws it, until 30
// frames after the target came in. Each frame's wall time is taken (frame, draw and, in
// the prepared case, the window's few milliseconds of preparation):
//   BM_SceneEntry/<target>/0   the pictures are made when first drawn
//   BM_SceneEntry/<target>/1   the loading screen's target prepared ahead (as the window does)
// Counters: the longest frame of the loading screen and of the 30 after the entry, in ms,
// and the rasters the preparation made.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/game_content.hpp"
#include "flow/game_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/view.hpp"
#include "platform/sdl/raster_disk_cache.hpp"
#include "platform/sdl/scene_renderer.hpp"

namespace fb {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kPrepareSeconds = 0.006;  // as the window
constexpr int kFramesAfterEntry = 30;
const char* const kTargets[] = {"Selection", "fruit_selection", "minigame"};

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_SceneEntry(benchmark::State& state) {
  const std::string target = kTargets[state.range(0)];
  const bool prepared = state.range(1) != 0;
  Log::setQuiet(true);
  std::string error;
  if (!bench::openGameContent(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  double longestLoading = 0, longestEntry = 0, made = 0;
  for (auto _ : state) {
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("fb_scene_entry_" + std::to_string(::getpid()));
    std::filesystem::remove_all(cache);
    RasterDiskCache disk(cache);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      SceneRenderer drawer(renderer);
      drawer.textures().keepRastersIn(&disk);
      const View view = View::letterbox(kWidth, kHeight);
      Engine engine;
      SceneManager::get().reset();
      Input::reset();
      Camera::setWindowSize(kWidth, kHeight);
      Random::clearForced();
      GameManager::Instance().name = target;
      SceneManager::get().enterNow("loading");
      int after = -1;
      for (int f = 0; f < 600 && after < kFramesAfterEntry; ++f) {
        const Clock::time_point start = Clock::now();
        engine.frame(kFrame);
        drawer.clear();
        drawer.drawCurrent(view);
        if (prepared) made += drawer.prepare(SceneManager::get().prepared(), view, kPrepareSeconds);
        const double ms = msSince(start);
        if (after < 0 && SceneManager::get().current().name() == target) after = 0;
        if (after < 0 && f > 0) longestLoading = std::max(longestLoading, ms);
        if (after >= 0) {
          longestEntry = std::max(longestEntry, ms);
          ++after;
        }
      }
      SceneManager::get().reset();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(cache);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["loading_max_ms"] = longestLoading;
  state.counters["entry_max_ms"] = longestEntry;
  state.counters["prepared_rasters"] = made / runs;
}

BENCHMARK(BM_SceneEntry)->ArgsProduct({{0, 1, 2}, {0, 1}})->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fb

BENCHMARK_MAIN();
