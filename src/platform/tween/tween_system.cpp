#include "platform/tween/tween_system.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/tween/tween_apply.hpp"

namespace fb {
namespace {

constexpr size_t kInitialSlots = 256;

// The steady path leaves a phase this close to either end of its loop to the general path,
// so that its progress, and one minus it, are floats strictly between 0 and 1.
constexpr double kLoopEdge = 0x1p-24;

bool isShake(TweenKind k) {
  return k == TweenKind::ShakePosition || k == TweenKind::ShakeScale;
}

}  // namespace

TweenSystem::TweenSystem() {
  reserve(kInitialSlots);
}

TweenSystem& TweenSystem::get() {
  static TweenSystem s;
  return s;
}

void TweenSystem::reserve(size_t n) {
  records_.reserve(n);
  extras_.reserve(n);
  slots_.reserve(n);
  shakePool_.reserve(n / 16);
}

Tween TweenSystem::create(TweenKind kind, Object& object, Tracked& subject, Vec3 target, float seconds) {
  const uint32_t index = slots_.take(static_cast<uint32_t>(records_.size()));
  if (index == records_.size()) {
    records_.emplace_back();
    extras_.emplace_back();
  }
  if (!(seconds >= 0.0f)) {
    Log::error("tween " + std::string(kindName(kind)) + ": duration " + std::to_string(seconds) + " s taken as 0");
    seconds = 0.0f;
  }
  TweenRecord& r = records_[index];
  r = TweenRecord{};
  r.target = &subject;
  r.kind = kind;
  r.perSecond = seconds > 0.0f ? 1.0f / seconds : 0.0f;
  // Created earlier in this frame: it begins in this frame's tween phase with no time
  // passed yet. Created in the tween phase: it joins after the pass and first advances next
  // frame. Created between frames: its first step is a full frame later.
  r.flags = kTweenAlive | (slots_.inPass() ? 0 : kTweenFresh);

  TweenExtra& x = extras_[index];
  x.object = object.handle();
  x.subject = subject.handle();
  x.duration = seconds;
  x.loops = 1;
  x.target = target;
  x.delay = 0;
  x.createdFrame = static_cast<uint32_t>(Time::frame());
  x.rotateMode = RotateMode::Shortest;
  x.jumpPower = 0;
  x.jumps = 1;
  x.shake = isShake(kind) ? shakePool_.take() : nullptr;
  x.hooks = 0;

  slots_.enlist(index);
  return Tween(index, x.generation);
}

TweenRecord* TweenSystem::live(const Tween& t) {
  if (t.index_ >= records_.size()) return nullptr;
  return extras_[t.index_].generation == t.generation_ && isLive(t.index_) ? &records_[t.index_] : nullptr;
}

bool TweenSystem::isLive(uint32_t index) const {
  const uint8_t f = records_[index].flags;
  return (f & kTweenAlive) != 0 && (f & kTweenDying) == 0;
}

void TweenSystem::run(float deltaSeconds) {
  slots_.beginPass();
  checkTargets();
  if (!(deltaSeconds >= 0.0f)) forgetLoops();  // steady frames only ever move forwards
  // Indexing, not iterators: completions may create tweens (they join after the pass).
  // The list itself does not change during the pass (tweens created in it join after), so
  // its bounds are read once.
  const uint32_t* listed = slots_.listed().data();
  const size_t n = slots_.listed().size();
  const EaseTable& eases = eases_;
  const double dt = deltaSeconds;  // converted once: every step adds it to a double clock
  for (size_t k = 0; k < n; ++k) step(listed[k], dt, eases);
  sweep();
}

void TweenSystem::checkTargets() {
  const uint64_t releases = Tracked::releases();
  if (releases == checkedReleases_) return;
  checkedReleases_ = releases;
  slots_.forEach([this](uint32_t index) {
    TweenRecord& r = records_[index];
    if ((r.flags & kTweenAlive) != 0 && Tracked::resolve(extras_[index].subject) == nullptr) r.flags |= kTweenLost;
  });
}

void TweenSystem::step(uint32_t index, double dt, const EaseTable& eases) {
  TweenRecord& r = records_[index];
  if (r.flags != kTweenSteadyRunning) {
    stepGeneral(index, dt);
    return;
  }
  r.clock += dt;
  if (!(r.clock < r.until)) {
    crossLoop(index);  // a loop's ends, the last frame
    return;
  }
  // Within `loop` and clear of its ends: the phase loopPhase works out, bit for bit.
  const float p = static_cast<float>(r.clock * static_cast<double>(r.perSecond) - static_cast<double>(r.loop));
  writeSteady(r, extras_[index], *r.target, eases.inside(r.ease, r.backward ? 1.0f - p : p), turns_);
}

void TweenSystem::stepGeneral(uint32_t index, double dt) {
  TweenRecord& r = records_[index];
  constexpr uint8_t kState = kTweenAlive | kTweenDying | kTweenPaused | kTweenFresh | kTweenBegun;
  const uint8_t state = r.flags & kState;
  if ((state & kTweenAlive) == 0 || (state & kTweenDying) != 0) return;
  Tracked* subject = Tracked::resolve(extras_[index].subject);
  if (subject == nullptr) {
    end(index);
    return;
  }
  if (state != (kTweenAlive | kTweenBegun)) {
    // Paused, fresh, or not begun yet.
    if (state & kTweenPaused) return;
    if ((state & kTweenFresh) == 0 || extras_[index].createdFrame != static_cast<uint32_t>(Time::frame())) {
      r.clock += dt;
    }
    r.flags &= static_cast<uint8_t>(~kTweenFresh);
    if (r.clock < -Time::kEpsilon) return;  // still waiting out its delay
    if ((r.flags & kTweenBegun) == 0) begin(index, *subject);
  } else {
    r.clock += dt;
  }
  advance(index, *subject);
}

void TweenSystem::advance(uint32_t index, Tracked& subject) {
  TweenRecord& r = records_[index];
  const TweenExtra& x = extras_[index];
  const LoopPhase phase = loopPhase(r.clock, x.duration, r.perSecond, x.loops, r.loopType);
  if ((r.flags & kTweenSteady) != 0) noteLoop(r, x);
  const float e = eases_.at(r.ease, phase.progress);
  writeProperty(r.kind, subject, valueAt(r, x, phase, e), (r.flags & kTweenSnapping) != 0);
  if (phase.finished) finish(index);
}

void TweenSystem::crossLoop(uint32_t index) {
  TweenRecord& r = records_[index];
  const TweenExtra& x = extras_[index];
  Tracked& subject = *r.target;
  if (!(r.clock < lastLoopEnd(x.duration, x.loops))) {
    advance(index, subject);  // the last frame: the general way, which ends the tween
    return;
  }
  // What advance() works out for a frame short of the end, in the steady tweens' terms.
  const LoopPhase phase = runningPhase(r.clock, r.perSecond, r.loopType);
  noteLoop(r, x);
  writeSteady(r, x, subject, eases_.at(r.ease, phase.progress), turns_);
}

void TweenSystem::noteLoop(TweenRecord& r, const TweenExtra& x) {
  r.until = -std::numeric_limits<double>::infinity();
  const double perSecond = r.perSecond;
  const double loops = r.clock > 0.0 ? r.clock * perSecond : 0.0;
  // Loop numbers a float cannot hold stay on the general way.
  constexpr double kExactInFloat = 0x1p24;
  if (!(loops < kExactInFloat)) return;
  const int32_t loop = static_cast<int32_t>(loops);  // rounded down: loops >= 0
  const double whole = loop;
  // Steady frames take over once the phase is clear of the loop's start (a frame within
  // 1e-6 s after a boundary still shows the loop that ended there); the phase only grows
  // from then on.
  if (!(loops - whole > std::max(Time::kEpsilon * perSecond, kLoopEdge))) return;
  r.loop = static_cast<float>(loop);
  r.backward = r.loopType == LoopType::Yoyo && (loop & 1) != 0;
  // Two edges short of the next loop: the rounding of clock * perSecond (below 1e-8 of a
  // loop for any float loop number) cannot carry a phase past one edge.
  r.until = std::min(lastLoopEnd(x.duration, x.loops), (whole + 1.0 - 2.0 * kLoopEdge) / perSecond);
}

void TweenSystem::forgetLoops() {
  for (TweenRecord& r : records_) r.until = -std::numeric_limits<double>::infinity();
}

void TweenSystem::begin(uint32_t index, Tracked& subject) {
  TweenRecord& r = records_[index];
  TweenExtra& x = extras_[index];
  r.flags |= kTweenBegun;
  chooseStepPath(r, x);
  const Vec3 current = readProperty(r.kind, subject);
  if (!isShake(r.kind)) {
    resolveEnds(r, x, current);
    chooseFloats(r, subject);
    return;
  }
  const Vec3 rest = shakeRests_.join(x.subject, r.kind, current);
  r.from = rest;
  r.change = {0, 0, 0};
  x.shake->params.seed = shakeRandom_.next();
  cacheShakePoints(x.shake->params, x.shake->points);
}

void TweenSystem::end(uint32_t index) {
  TweenRecord& r = records_[index];
  TweenExtra& x = extras_[index];
  if (isShake(r.kind) && (r.flags & kTweenBegun) != 0) shakeRests_.leave(x.subject, r.kind);
  r.flags |= kTweenDying;
  ended_ = true;
  if (++x.generation == 0) x.generation = 1;  // 0 stays the null handle's generation
}

void TweenSystem::finish(uint32_t index) {
  end(index);
  const TweenExtra& x = extras_[index];
  if (x.hooks == 0) return;
  TweenHooks& c = hooks_[x.hooks - 1];
  if (!c.action) return;
  std::function<void()> action = std::move(c.action);
  c.action = nullptr;
  if (c.owner.index != 0 && Tracked::resolve(c.owner) == nullptr) return;
  try {
    action();
  } catch (const std::exception& e) {
    reportFailure(index, e);  // the slot stays reserved until sweep(), so index is still ours
  }
  checkTargets();  // the completion may have destroyed what later tweens of this pass write
}

void TweenSystem::reportFailure(uint32_t index, const std::exception& e) {
  const TweenHooks& c = *hooksOf(index);  // only completions fail
  if (auto* owner = static_cast<Component*>(Tracked::resolve(c.owner))) {
    owner->reportFailure(c.operation, e);
    return;
  }
  // Worded like Component::reportFailure, for completions that no component owns.
  std::string name = c.id.empty() ? std::string(kindName(records_[index].kind)) : c.id;
  const bool missing = dynamic_cast<const Missing*>(&e) != nullptr;
  Log::error("tween " + name + ": " + (missing ? "missing " : "error: ") + e.what());
}

void TweenSystem::sweep() {
  slots_.endPass(
      ended_, [this](uint32_t index) { return (records_[index].flags & kTweenDying) != 0; },
      [this](uint32_t index) { releaseSlot(index); });
  ended_ = false;
}

void TweenSystem::releaseSlot(uint32_t index) {
  records_[index].flags = 0;
  TweenExtra& x = extras_[index];
  if (x.shake != nullptr) shakePool_.release(x.shake);
  x.shake = nullptr;
  if (x.hooks != 0) {
    TweenHooks& c = hooks_[x.hooks - 1];
    c.action = nullptr;  // its captures go now, not when the slot is next used
    c.operation.clear();
    c.id.clear();
    freeHooks_.push_back(x.hooks - 1);
    x.hooks = 0;
  }
}

TweenHooks& TweenSystem::hooks(const Tween& t) {
  TweenExtra& x = extras_[t.index_];
  if (x.hooks == 0) {
    if (freeHooks_.empty()) {
      hooks_.emplace_back();
      x.hooks = static_cast<uint32_t>(hooks_.size());
    } else {
      x.hooks = freeHooks_.back() + 1;
      freeHooks_.pop_back();
    }
  }
  return hooks_[x.hooks - 1];
}

void TweenSystem::onSceneChanged() {
  for (uint32_t index : slots_.listed()) {
    if (isLive(index) && Tracked::resolve(extras_[index].subject) == nullptr) end(index);
  }
  if (!slots_.inPass()) sweep();
}

template <class Pred, class Act>
int TweenSystem::forEachLive(Pred pred, Act act) {
  int count = 0;
  slots_.forEach([&](uint32_t index) {
    if (!isLive(index) || !pred(records_[index], extras_[index])) return;
    act(index);
    ++count;
  });
  return count;
}

namespace {
auto byId(const std::vector<TweenHooks>& hooks, std::string_view id) {
  return [&hooks, id](const TweenRecord&, const TweenExtra& x) {
    return (x.hooks == 0 ? std::string_view() : std::string_view(hooks[x.hooks - 1].id)) == id;
  };
}
auto byObject(const Object& o) {
  return [h = o.handle()](const TweenRecord&, const TweenExtra& x) { return x.object == h; };
}
}  // namespace

void TweenSystem::setPaused(uint32_t index) {
  records_[index].flags |= kTweenPaused;
}
void TweenSystem::clearPaused(uint32_t index) {
  records_[index].flags &= static_cast<uint8_t>(~kTweenPaused);
}

int TweenSystem::pause(std::string_view id) {
  return forEachLive(byId(hooks_, id), [this](uint32_t index) { setPaused(index); });
}
int TweenSystem::resume(std::string_view id) {
  return forEachLive(byId(hooks_, id), [this](uint32_t index) { clearPaused(index); });
}
int TweenSystem::kill(std::string_view id) {
  return forEachLive(byId(hooks_, id), [this](uint32_t index) { end(index); });
}
int TweenSystem::pause(const Object& o) {
  return forEachLive(byObject(o), [this](uint32_t index) { setPaused(index); });
}
int TweenSystem::resume(const Object& o) {
  return forEachLive(byObject(o), [this](uint32_t index) { clearPaused(index); });
}
int TweenSystem::kill(const Object& o) {
  return forEachLive(byObject(o), [this](uint32_t index) { end(index); });
}

int TweenSystem::killMoves(const Object& o) {
  auto moves = [h = o.handle()](const TweenRecord& r, const TweenExtra& x) {
    return x.object == h && writesPosition(r.kind);
  };
  return forEachLive(moves, [this](uint32_t index) { end(index); });
}

void TweenSystem::killAll() {
  forEachLive([](const TweenRecord&, const TweenExtra&) { return true; }, [this](uint32_t index) { end(index); });
  if (!slots_.inPass()) sweep();
}

size_t TweenSystem::count() const {
  size_t n = 0;
  slots_.forEach([&](uint32_t index) { n += isLive(index) ? 1 : 0; });
  return n;
}

std::vector<TweenInfo> TweenSystem::tweensOf(const Object& object) const {
  std::vector<TweenInfo> out;
  slots_.forEach([&](uint32_t index) {
    if (extras_[index].object != object.handle()) return;
    if (auto i = info(index)) out.push_back(*i);
  });
  return out;
}

std::optional<TweenInfo> TweenSystem::info(uint32_t index) const {
  if (!isLive(index)) return std::nullopt;
  const TweenRecord& r = records_[index];
  const TweenExtra& x = extras_[index];
  TweenInfo i;
  i.kind = r.kind;
  const ShakeParams shake = x.shake ? x.shake->params : ShakeParams{};
  i.end = isShake(r.kind) ? shake.strength : x.target;
  i.duration = x.duration;
  i.ease = r.ease;
  i.loops = x.loops;
  i.loopType = r.loopType;
  i.delay = x.delay;
  const TweenHooks* h = hooksOf(index);
  if (h) i.id = h->id;
  i.rotateMode = x.rotateMode;
  i.jumpPower = x.jumpPower;
  i.jumps = x.jumps;
  i.vibrato = shake.vibrato;
  i.randomness = shake.randomness;
  i.snapping = (r.flags & kTweenSnapping) != 0;
  i.paused = (r.flags & kTweenPaused) != 0;
  i.begun = (r.flags & kTweenBegun) != 0;
  i.elapsed = std::max(r.clock, 0.0);
  i.hasCompletion = h && static_cast<bool>(h->action);
  return i;
}

}  // namespace fb
