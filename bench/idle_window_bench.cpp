// Idle cost of the window: the CPU time per second of the game standing on a scene with
// vsync (the main menu, final), against the bare SDL floor (bench/bare/bare_sdl_window,
// SDL alone) drawing as many items per frame, covering as many pixels, with the same
// renderer and pacing.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" taskset -c 3 build/bench/idle_window_bench
//
// Each run starts the game on the scene, waits for its frame-120 trace line (which says
// how many items it drew and over how many pixels), lets one more second pass, then reads /proc/PID/stat (utime +
// stime) over 10 s; then the same for the bare program with that many items.
// Counters: game_cpu_ms_per_s, bare_cpu_ms_per_s, ratio (game over bare), items, pixels.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/child_process.hpp"

namespace {

namespace fs = std::filesystem;
using fb::bench::ChildProcess;

constexpr double kSampleSeconds = 10;
constexpr double kStartTimeoutSeconds = 60;
const char* const kScenes[] = {"MainMenu", "final"};

fs::path binDir() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

// CPU milliseconds per wall second over kSampleSeconds, from now.
double cpuPerSecond(const ChildProcess& child) {
  const double before = child.cpuSeconds();
  const auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(kSampleSeconds));
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return (child.cpuSeconds() - before) * 1000.0 / wall;
}

// The item count and pixels from "frame 120 drew N items over P pixels".
int itemsIn(const std::string& line) {
  const size_t at = line.find(" drew ");
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 6);
}
double pixelsIn(const std::string& line) {
  const size_t at = line.find(" over ");
  return at == std::string::npos ? 0 : std::atof(line.c_str() + at + 6);
}

void BM_IdleWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY (run under xvfb-run for a window)");
    return;
  }
  const std::string scene = kScenes[state.range(0)];
  state.SetLabel(scene);
  const fs::path prefs = fs::temp_directory_path() / ("fb_idle_bench_" + std::to_string(getpid()));
  double game = 0, bare = 0;
  int items = 0;
  double pixels = 0;
  for (auto _ : state) {
    {
      ChildProcess child((binDir().parent_path() / "fruitblend").string(),
                         {"--scene", scene, "--log", "debug", "--prefs", prefs.string()});
      const std::string line = child.waitFor("frame 120 drew", kStartTimeoutSeconds);
      items = itemsIn(line);
      pixels = pixelsIn(line);
      if (items == 0) {
        state.SkipWithError("the game did not reach frame 120");
        return;
      }
      std::this_thread::sleep_for(std::chrono::seconds(1));
      game = cpuPerSecond(child);
    }
    {
      ChildProcess child((binDir() / "bare_sdl_window").string(),
                         {"--sprites", std::to_string(items), "--pixels", std::to_string(pixels), "--seconds",
                          std::to_string(kSampleSeconds + 10)});
      if (child.waitFor("first frame presented", kStartTimeoutSeconds).empty()) {
        state.SkipWithError("the bare SDL program did not start");
        return;
      }
      std::this_thread::sleep_for(std::chrono::seconds(3));  // as long as the game's 120 frames and a second
      bare = cpuPerSecond(child);
    }
    state.SetIterationTime(2 * kSampleSeconds);
  }
  fs::remove_all(prefs);
  state.counters["game_cpu_ms_per_s"] = game;
  state.counters["bare_cpu_ms_per_s"] = bare;
  state.counters["ratio"] = bare > 0 ? game / bare : 0;
  state.counters["items"] = items;
  state.counters["pixels"] = pixels;
}
BENCHMARK(BM_IdleWindow)->DenseRange(0, 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
