// Cold start: the time from starting the game process to its first presented frame, and
// the process's peak resident memory. Each iteration starts a fresh fruitblend (the one
// next to this program's folder) on the demo scene:
//   Windowed   the real window, timed to the log line of the first present (needs a
//              display; skipped without DISPLAY; sound on SDL's dummy driver).
//   Headless   --headless, one frame and a 540x960 screenshot, timed to the exit.
//   BareSdl    the floor: bench/bare/bare_sdl_window, a program that links SDL alone
//              (none of the game's code or static initialisers), opens the same window
//              and renderer and presents one frame with a window-sized backdrop, timed
//              the same way.
// Counters: ms to the first frame, peak RSS in MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path self() {
  return fs::read_symlink("/proc/self/exe");
}
fs::path game() {
  return self().parent_path().parent_path() / "fruitblend";
}

fs::path bareProgram() {
  return self().parent_path() / "bare_sdl_window";
}

struct Run {
  double firstFrameMs = 0;
  double peakMb = 0;
  bool ok = false;
};

// Starts the game with args; returns when the line containing `marker` arrives on its
// stderr (or, with an empty marker, when the process exits).
Run start(const std::vector<std::string>& args, const std::string& marker, bool bare = false) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const auto t0 = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    std::vector<char*> argv;
    std::string path = (bare ? bareProgram() : game()).string();
    argv.push_back(path.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  Run run;
  std::string seen;
  char buf[512];
  ssize_t n;
  while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) {
    seen.append(buf, static_cast<size_t>(n));
    if (!marker.empty() && run.firstFrameMs == 0 && seen.find(marker) != std::string::npos) {
      run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
  }
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (marker.empty()) run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.firstFrameMs > 0;
  return run;
}

void report(benchmark::State& state, const std::vector<std::string>& args, const std::string& marker,
            bool bare = false) {
  double ms = 0, mb = 0;
  for (auto _ : state) {
    Run r = start(args, marker, bare);
    if (!r.ok) {
      state.SkipWithError("the game did not start");
      return;
    }
    state.SetIterationTime(r.firstFrameMs / 1000.0);
    ms += r.firstFrameMs;
    mb = std::max(mb, r.peakMb);
  }
  state.counters["first_frame_ms"] = ms / static_cast<double>(state.iterations());
  state.counters["peak_rss_MB"] = mb;
}

void BM_ColdStartWindowed(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY (run under xvfb-run for a window)");
    return;
  }
  report(state, {"--scene", "demo", "--frames", "1"}, "first frame presented");
}

void BM_ColdStartBareSdl(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY (run under xvfb-run for a window)");
    return;
  }
  report(state, {}, "first frame presented", true);
}

void BM_ColdStartHeadlessScreenshot(benchmark::State& state) {
  const std::string dir = (fs::temp_directory_path() / "fb_startup_bench").string();
  report(state, {"--headless", "--scene", "demo", "--frames", "1", "--screenshots", dir}, "");
  fs::remove_all(dir);
}

BENCHMARK(BM_ColdStartWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColdStartBareSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColdStartHeadlessScreenshot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
