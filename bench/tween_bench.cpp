// Tween benchmarks: the per-frame cost of 10,000 running tweens of mixed kinds against a
// plain loop that eases and writes the same values, heap allocations per frame in the
// steady state (counted by the replaced global operator new below), and creation cost.
//
//   taskset -c 3 ./build/bench/tween_bench
//   bench/tween_step_instructions.py      instructions per steady step, by callgrind
//
// The floors: a loop that eases and writes the same properties through the engine's property
// writer, and a loop that eases and writes 10,000 plain floats in one array, by the ease
// formulas or from the tween system's own ease tables.
//
// Counters: ns_per_tween (one tween's update), allocs_per_frame, and in BM_TweenVsPlainLoop
// the ratio of the tween update to the property-writer loop over the same objects (ratio),
// to the plain-float loop easing by formula (float_ratio) and to the same loop easing from
// the tables (table_float_ratio), the loops taking turns at going first.
// BM_ShakeStart/N: ns per shake when N shakes begin in one frame (creation and the frame
// that begins them). BM_TweenBytes: heap bytes a tween system holds per live tween of the
// mix.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/support/thread_clock.hpp"
#include "platform/argtween/arg_tween_system.hpp"
#include "platform/argtween/argtweens.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/ease_table.hpp"
#include "platform/tween/loop_timeline.hpp"
#include "platform/tween/shake_path.hpp"
#include "platform/tween/tween_apply.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/tween/tweens.hpp"

namespace {
size_t gAllocations = 0;  // main thread only, like the tween systems
size_t gBytes = 0;        // bytes asked for, all told
}  // namespace

// Out of line, so the compiler never pairs an inlined malloc with a delete expression.
[[gnu::noinline]] void* operator new(size_t size) {
  ++gAllocations;
  gBytes += size;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](size_t size) {
  return operator new(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, size_t) noexcept {
  std::free(p);
}

namespace fb {
namespace {

constexpr int kTweens = 10000;
constexpr int kKinds = 10;
constexpr float kDt = 1.0f / 60.0f;

// The kinds in the mix, in the order of tween i % kKinds.
constexpr TweenKind kMix[kKinds] = {
    TweenKind::LocalMove,   TweenKind::LocalMoveX, TweenKind::LocalMoveY, TweenKind::Move,          TweenKind::Rotate,
    TweenKind::LocalRotate, TweenKind::Scale,      TweenKind::LocalJump,  TweenKind::ShakePosition, TweenKind::Fade};

// The same tween as the plain loop sees it: what a hand-written animation would keep.
struct Plain {
  Tracked* subject;
  TweenKind kind;
  Ease ease;
  float duration;
  double clock;
  Vec3 from, to;
  ShakeParams shake;
};

// One eased float of the plain-float loop.
struct PlainFloat {
  Ease ease;
  float duration;
  double clock;
  float from, to;
};

struct World {
  std::vector<std::unique_ptr<Object>> parents;
  std::vector<std::unique_ptr<Object>> objects;
  std::vector<Plain> plain;
  std::vector<PlainFloat> floats;
  std::vector<float> values;

  World() {
    Log::setQuiet(true);
    TweenSystem::get().killAll();
    TweenSystem::get().reserve(kTweens + 64);
    for (int p = 0; p < 16; ++p) {
      parents.push_back(std::make_unique<Object>("parent"));
      parents.back()->setLocalPosition({static_cast<float>(p), 1, 0});
      parents.back()->setLocalRotation(static_cast<float>(p * 10));
    }
    for (int i = 0; i < kTweens; ++i) {
      auto o = std::make_unique<Object>("o");
      o->setLocalPosition({static_cast<float>(i % 7), static_cast<float>(i % 5), 0});
      o->add<SpriteRenderer>();
      objects.push_back(std::move(o));
    }
    // Tweens of the world kinds sit under a parent, so world reads and writes go through it.
    for (int i = 0; i < kTweens; ++i) {
      if (i % kKinds == 3 || i % kKinds == 4)
        objects[static_cast<size_t>(i)]->setParent(parents[static_cast<size_t>(i % 16)].get(), false);
    }
  }

  // Kind i % 10: local move, local x, local y, move, rotate, local rotate, scale, local
  // jump, shake, fade; eases cycle through every curve; all loop without end so the
  // system stays in its steady state.
  void startTweens() {
    for (int i = 0; i < kTweens; ++i) {
      Object& o = *objects[static_cast<size_t>(i)];
      const float d = 0.5f + static_cast<float>(i % 4) * 0.5f;
      const Vec3 end{static_cast<float>(i % 3) - 1.0f, static_cast<float>(i % 2), 0};
      Tween t;
      switch (i % kKinds) {
        case 0:
          t = tweens::localMove(o, end, d);
          break;
        case 1:
          t = tweens::localMoveX(o, end.x, d);
          break;
        case 2:
          t = tweens::localMoveY(o, end.y, d);
          break;
        case 3:
          t = tweens::move(o, end, d);
          break;
        case 4:
          t = tweens::rotate(o, 90, d, RotateMode::Add);
          break;
        case 5:
          t = tweens::localRotate(o, 45, d);
          break;
        case 6:
          t = tweens::scale(o, {1.5f, 0.5f, 1}, d);
          break;
        case 7:
          t = tweens::localJump(o, end, 1.5f, 2, d);
          break;
        case 8:
          t = tweens::shakePosition(o, d, 0.2f, 10, 90);
          break;
        default:
          t = tweens::fade(o, 0.2f, d);
          break;
      }
      t.ease(static_cast<Ease>(i % kEaseCount)).loops(kEndless, i % kKinds == 8 ? LoopType::Restart : LoopType::Yoyo);
    }
    TweenSystem::get().run(kDt);  // every tween begins
  }

  void startPlain() {
    plain.clear();
    plain.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
      Object& o = *objects[static_cast<size_t>(i)];
      const TweenKind kind = kMix[i % kKinds];
      Tracked& subject = kind == TweenKind::Fade ? static_cast<Tracked&>(*o.get<SpriteRenderer>()) : o;
      const float d = 0.5f + static_cast<float>(i % 4) * 0.5f;
      const Vec3 from = readProperty(kind, subject);
      const Vec3 end{static_cast<float>(i % 3) - 1.0f, static_cast<float>(i % 2), 0};
      plain.push_back(Plain{&subject, kind, static_cast<Ease>(i % kEaseCount), d, 0, from,
                            kind == TweenKind::ShakePosition ? from : end,
                            ShakeParams{{0.2f, 0.2f, 0}, 10, 90, d, static_cast<uint64_t>(i)}});
    }
  }

  // The same durations and eases as the tweens, each float yoyoing between two values.
  void startFloats() {
    floats.clear();
    values.assign(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
      const float d = 0.5f + static_cast<float>(i % 4) * 0.5f;
      floats.push_back(PlainFloat{static_cast<Ease>(i % kEaseCount), d, 0, static_cast<float>(i % 5),
                                  static_cast<float>(i % 3) - 1.0f});
    }
  }

  // The bare floor: eases (by the formulas, or from the tween system's tables) and writes a
  // float, nothing else.
  template <class Eases>
  void stepFloats(float dt, Eases eases) {
    float* out = values.data();
    for (PlainFloat& p : floats) {
      p.clock += dt;
      const double loops = p.clock / p.duration;
      const int k = static_cast<int>(loops);
      float u = static_cast<float>(loops - k);
      if (k & 1) u = 1.0f - u;
      *out++ = p.from + (p.to - p.from) * eases(p.ease, u);
    }
    benchmark::DoNotOptimize(values.data());
  }
  void stepFloats(float dt) {
    stepFloats(dt, [](Ease e, float u) { return evaluate(e, u); });
  }
  void stepTableFloats(float dt) {
    const EaseTable& table = EaseTable::get();
    stepFloats(dt, [&table](Ease e, float u) { return table.at(e, u); });
  }

  // The floor: the same eases, the same arithmetic and the same writes (through the same
  // property writer), with none of the system's bookkeeping (handles, flags, delays,
  // pauses, general loops, completions).
  void stepPlain(float dt) {
    for (Plain& p : plain) {
      p.clock += dt;
      const double loops = p.clock / p.duration;
      const int k = static_cast<int>(loops);
      float u = static_cast<float>(loops - k);
      if (p.kind != TweenKind::ShakePosition && (k & 1)) u = 1.0f - u;
      const float e = evaluate(p.ease, u);
      Vec3 v = p.from + (p.to - p.from) * e;
      if (p.kind == TweenKind::LocalJump) {
        const float h = e * 2;
        const float s = h - static_cast<float>(static_cast<int>(h));
        v.y += 1.5f * 4 * s * (1 - s);
      } else if (p.kind == TweenKind::ShakePosition) {
        v = p.from + shakeOffset(p.shake, e);
      }
      writeProperty(p.kind, *p.subject, v, false);
    }
  }
};

World& world() {
  static World w;
  return w;
}

void BM_TweenUpdate(benchmark::State& state) {
  World& w = world();
  w.startTweens();
  for (int i = 0; i < 120; ++i) TweenSystem::get().run(kDt);  // settle into the steady state
  const size_t before = gAllocations;
  for (auto _ : state) TweenSystem::get().run(kDt);
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(gAllocations - before) / frames;
  state.counters["ns_per_tween"] =
      benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["tweens"] = static_cast<double>(TweenSystem::get().count());
  TweenSystem::get().killAll();
}
BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond);

void BM_PlainEaseLoop(benchmark::State& state) {
  World& w = world();
  w.startPlain();
  const size_t before = gAllocations;
  for (auto _ : state) w.stepPlain(kDt);
  state.counters["allocs_per_frame"] =
      static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
  state.counters["ns_per_tween"] =
      benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainEaseLoop)->Unit(benchmark::kMicrosecond);

void BM_PlainFloatLoop(benchmark::State& state) {
  World& w = world();
  w.startFloats();
  for (auto _ : state) w.stepFloats(kDt);
  state.counters["ns_per_tween"] =
      benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainFloatLoop)->Unit(benchmark::kMicrosecond);

// The tween update and the floors in one run, frame by frame, taking turns at going first
// so that none of them always meets the caches the others left. "ratio" is tween time over
// property-writer time, "float_ratio" tween time over plain-float time; the tween system
// eases from tables, and "table_float_ratio" is its time over the plain-float loop easing
// from the same tables.
void BM_TweenVsPlainLoop(benchmark::State& state) {
  World& w = world();
  w.startTweens();
  w.startPlain();
  w.startFloats();
  // The thread's own CPU time, so that other work on the machine taking the core away
  // mid-loop does not land on whichever loop was running then.
  using Clock = bench::ThreadClock;
  constexpr int kLoops = 4;
  Clock::duration spent[kLoops]{};
  auto runLoop = [&w](int which) {
    switch (which) {
      case 0:
        TweenSystem::get().run(kDt);
        break;
      case 1:
        w.stepPlain(kDt);
        break;
      case 2:
        w.stepFloats(kDt);
        break;
      default:
        w.stepTableFloats(kDt);
        break;
    }
  };
  int first = 0;
  for (auto _ : state) {
    for (int k = 0; k < kLoops; ++k) {
      const int which = (first + k) % kLoops;
      const auto t0 = Clock::now();
      runLoop(which);
      spent[which] += Clock::now() - t0;
    }
    first = (first + 1) % kLoops;
  }
  const double n = static_cast<double>(state.iterations()) * kTweens;
  auto ns = [n](Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count() / n; };
  state.counters["tween_ns"] = ns(spent[0]);
  state.counters["plain_ns"] = ns(spent[1]);
  state.counters["float_ns"] = ns(spent[2]);
  state.counters["ratio"] = static_cast<double>(spent[0].count()) / static_cast<double>(spent[1].count());
  state.counters["float_ratio"] = static_cast<double>(spent[0].count()) / static_cast<double>(spent[2].count());
  state.counters["table_float_ratio"] = static_cast<double>(spent[0].count()) / static_cast<double>(spent[3].count());
  TweenSystem::get().killAll();
}
BENCHMARK(BM_TweenVsPlainLoop)->Unit(benchmark::kMicrosecond);

void BM_ArgTweenUpdate(benchmark::State& state) {
  World& w = world();
  ArgTweenSystem::get().reserve(kTweens + 64);
  for (int i = 0; i < kTweens; ++i) {
    Object& o = *w.objects[static_cast<size_t>(i)];
    switch (i % 3) {
      case 0:
        argtweens::rotateTo(o, {{"z", -5}, {"speed", 15}, {"looptype", "pingPong"}, {"easetype", "linear"}});
        break;
      case 1:
        argtweens::moveTo(o, {{"y", -0.2f}, {"time", 0.3f}, {"looptype", "pingPong"}, {"easetype", "easeOutSine"}});
        break;
      default:
        argtweens::scaleTo(o, {{"x", 1.1f}, {"time", 0.5f}, {"looptype", "loop"}, {"easetype", "easeOutElastic"}});
        break;
    }
  }
  for (int i = 0; i < 120; ++i) ArgTweenSystem::get().run(kDt);
  const size_t before = gAllocations;
  for (auto _ : state) ArgTweenSystem::get().run(kDt);
  state.counters["allocs_per_frame"] =
      static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
  state.counters["ns_per_tween"] =
      benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  ArgTweenSystem::get().stopAll();
}
BENCHMARK(BM_ArgTweenUpdate)->Unit(benchmark::kMicrosecond);

// N shakes of N objects created at once and begun in one frame: what a burst of hits costs.
void BM_ShakeStart(benchmark::State& state) {
  World& w = world();
  TweenSystem::get().killAll();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) tweens::shakePosition(*w.objects[static_cast<size_t>(i)], 0.5f, 0.2f, 10, 90);
    TweenSystem::get().run(kDt);
    state.PauseTiming();
    TweenSystem::get().killAll();
    state.ResumeTiming();
  }
  state.counters["ns_per_shake"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShakeStart)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Heap bytes of a fresh tween system sized for the mix, once every tween has begun (the
// shakes' paths included).
size_t systemBytes() {
  World& w = world();
  const size_t before = gBytes;
  TweenSystem local;
  local.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    Object& o = *w.objects[static_cast<size_t>(i)];
    const TweenKind kind = kMix[i % kKinds];
    Tracked& subject = kind == TweenKind::Fade ? static_cast<Tracked&>(*o.get<SpriteRenderer>()) : o;
    local.create(kind, o, subject, {1, 0, 0}, 1.0f);
  }
  local.run(kDt);
  return gBytes - before;
}

void BM_TweenBytes(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) bytes = systemBytes();
  state.counters["bytes_per_tween"] = static_cast<double>(bytes) / kTweens;
}
BENCHMARK(BM_TweenBytes)->Iterations(3)->Unit(benchmark::kMillisecond);

// Creating a configured tween: ease, delay, loops, a short id and a small completion.
void BM_TweenCreate(benchmark::State& state) {
  World& w = world();
  TweenSystem::get().killAll();
  size_t i = 0;
  const size_t before = gAllocations;
  for (auto _ : state) {
    Object& o = *w.objects[i % kTweens];
    tweens::localMove(o, {1, 2, 0}, 0.5f).ease(Ease::OutBack).delay(0.2f).id("straw").onComplete([&o] {
      o.setLocalPosition({0, 0, 0});
    });
    if (++i % kTweens == 0) {
      state.PauseTiming();
      TweenSystem::get().killAll();
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_creation"] =
      static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
  state.counters["ns_per_creation"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  TweenSystem::get().killAll();
}
BENCHMARK(BM_TweenCreate);

}  // namespace
}  // namespace fb

BENCHMARK_MAIN();
