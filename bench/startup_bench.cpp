// Cold start: the time from starting the game process to its first presented frame, and
// the process's peak resident memory. Each iteration starts a fresh fruitblend (the one
// next to this program's folder) on the demo scene:
//   Windowed   the real window, timed to the log line of the first present (needs a
//              display; skipped without DISPLAY; sound on SDL's dummy driver).
//   Headless   --headless, one frame and a 540x960 screenshot, timed to the exit.
//   BareSdl    the floor: this program re-run as a bare SDL program that opens the same
//              window and renderer and draws one SVG (demo/mango), timed the same way.
// Counters: ms to the first frame, peak RSS in MB.
#include <SDL.h>
#include <SDL_image.h>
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

constexpr const char* kBareFlag = "--bare-sdl-child";

// The bare program: window, renderer, one SVG rasterized and drawn, present, exit.
int bareSdl() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!r) return 1;
  const std::string svg = (self().parent_path().parent_path() / "assets" / "art" / "demo" / "mango.svg").string();
  SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 144, 125) : nullptr;
  if (rw) SDL_RWclose(rw);
  SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
  if (!t) return 1;
  SDL_RenderClear(r);
  const SDL_Rect dst{200, 400, s->w, s->h};
  SDL_RenderCopy(r, t, nullptr, &dst);
  SDL_RenderPresent(r);
  std::fprintf(stderr, "first frame presented\n");
  SDL_Quit();
  return 0;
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
    std::string path = (bare ? self() : game()).string();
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

void BM_ColdStartBareSdlOneSvg(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY (run under xvfb-run for a window)");
    return;
  }
  report(state, {kBareFlag}, "first frame presented", true);
}

void BM_ColdStartHeadlessScreenshot(benchmark::State& state) {
  const std::string dir = (fs::temp_directory_path() / "fb_startup_bench").string();
  report(state, {"--headless", "--scene", "demo", "--frames", "1", "--screenshots", dir}, "");
  fs::remove_all(dir);
}

BENCHMARK(BM_ColdStartWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColdStartBareSdlOneSvg)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColdStartHeadlessScreenshot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == kBareFlag) return bareSdl();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
