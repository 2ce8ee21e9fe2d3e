/*
 * Runs tweens from slot records. start turns a table into a plan and fills a slot; run steps the
 * listed slots in order, and a step advances the clock, lets begin fix the start and end values
 * once the delay is over, then writes the eased value to the object. Ending a tween only marks its
 * record and makes its handles stale; sweep clears marked records once no pass is going through
 * the list. The per-object calls share one walk that skips ended tweens.
 */
#include "platform/argtween/arg_tween_system.hpp"

#include <cmath>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/tween/loop_timeline.hpp"

namespace fb {
namespace {

constexpr size_t kInitialSlots = 128;

Vec3 read(const ArgPlan& s, const Object& o) {
  switch (s.kind) {
    case ArgTweenKind::RotateTo:
      // The angle travels in z of a vector, so rotation shares the interpolation and distance code
      // with position and scale.
      return {0.0f, 0.0f, s.isLocal ? o.localRotation() : o.rotation()};
    case ArgTweenKind::MoveTo:
      return s.isLocal ? o.localPosition() : o.position();
    case ArgTweenKind::ScaleTo:
      return o.localScale();
  }
  return {0, 0, 0};
}

void write(const ArgPlan& s, Object& o, Vec3 v) {
  switch (s.kind) {
    case ArgTweenKind::RotateTo:
      if (s.isLocal) {
        o.setLocalRotation(v.z);
      } else {
        o.setRotation(v.z);
      }
      return;
    case ArgTweenKind::MoveTo:
      if (s.isLocal) {
        o.setLocalPosition(v);
      } else {
        o.setPosition(v);
      }
      return;
    case ArgTweenKind::ScaleTo:
      o.setLocalScale(v);
      return;
  }
}

int loopCount(ArgLoop loop) {
  // Both looping kinds run until they are stopped or their object is gone; only none finishes by
  // itself.
  return loop == ArgLoop::none ? 1 : kEndless;
}
LoopType loopTypeOf(ArgLoop loop) {
  return loop == ArgLoop::pingPong ? LoopType::Yoyo : LoopType::Restart;
}

}  // namespace

ArgTweenSystem::ArgTweenSystem() {
  reserve(kInitialSlots);
}

ArgTweenSystem& ArgTweenSystem::get() {
  static ArgTweenSystem s;
  return s;
}

void ArgTweenSystem::reserve(size_t n) {
  records_.reserve(n);
  slots_.reserve(n);
}

ArgTween ArgTweenSystem::start(ArgTweenKind kind, Object& object, const ArgTable& table) {
  std::string error;
  std::optional<ArgPlan> plan = ArgPlan::read(kind, table, error);
  if (!plan) {
    Log::error("argtween " + std::string(argKindName(kind)) + " " + object.path() + ": " + error + "; not started");
    return {};
  }
  // An index equal to the current size asks for a new record; a smaller one reuses an existing
  // record.
  const uint32_t index = slots_.take(static_cast<uint32_t>(records_.size()));
  if (index == records_.size()) records_.emplace_back();
  ArgTweenRecord& r = records_[index];
  // The generation must survive the reset: end has already advanced it, and restarting at 1 could
  // make an old handle match the new tween.
  const uint32_t generation = r.generation;
  r = ArgTweenRecord{};
  r.generation = generation;
  r.object = object.handle();
  r.plan = *plan;
  r.curve = curveOf(plan->ease);
  // The delay is a negative clock: a delay of 2 starts at -2, and the tween begins when the clock
  // gets to about zero.
  r.clock = -static_cast<double>(plan->delay);
  r.duration = plan->bySpeed ? 0.0f : plan->amount;
  r.flags = kArgAlive | (slots_.inPass() ? 0 : kArgFresh);
  r.createdFrame = Time::frame();
  slots_.enlist(index);
  return ArgTween(index, generation);
}

bool ArgTweenSystem::isLive(uint32_t index) const {
  const uint8_t f = records_[index].flags;
  return (f & kArgAlive) != 0 && (f & kArgDying) == 0;
}

ArgTweenRecord* ArgTweenSystem::live(const ArgTween& t) {
  // Generation 0 marks an empty handle; records skip that value, so it can never match.
  if (t.generation_ == 0 || t.index_ >= records_.size()) return nullptr;
  ArgTweenRecord& r = records_[t.index_];
  return r.generation == t.generation_ && isLive(t.index_) ? &r : nullptr;
}

void ArgTweenSystem::run(float deltaSeconds) {
  slots_.beginPass();
  const std::vector<uint32_t>& listed = slots_.listed();
  // Indexing stays valid if the list grows during a step, where iterators might not.
  for (size_t k = 0; k < listed.size(); ++k) step(listed[k], deltaSeconds);
  sweep();
}

void ArgTweenSystem::step(uint32_t index, float dt) {
  if (!isLive(index)) return;
  ArgTweenRecord& r = records_[index];
  auto* object = static_cast<Object*>(Tracked::resolve(r.object));
  if (object == nullptr) {
    end(r);
    return;
  }
  // Returns before the clock moves, so a pause freezes a delay as well as a run.
  if (r.flags & kArgPaused) return;
  // Created earlier in this frame: no time has passed for it yet.
  if ((r.flags & kArgFresh) == 0 || r.createdFrame != Time::frame()) r.clock += dt;
  r.flags &= static_cast<uint8_t>(~kArgFresh);
  if (r.clock < -Time::kEpsilon) return;  // still waiting out its delay
  // The start value is read here, after the delay, so changes made to the object while waiting are
  // respected.
  if ((r.flags & kArgBegun) == 0) begin(r, *object);
  const LoopPhase phase = loopPhase(r.clock, r.duration, r.perSecond, loopCount(r.plan.loop), loopTypeOf(r.plan.loop));
  write(r.plan, *object, r.from + (r.to - r.from) * evaluate(r.curve, phase.progress));
  if (phase.finished) end(r);
}

void ArgTweenSystem::begin(ArgTweenRecord& r, Object& object) {
  r.flags |= kArgBegun;
  r.from = read(r.plan, object);
  r.to = r.from;
  // Axes the table left out keep their start value: from (1, 2, 0) with only x = 5, the end is (5,
  // 2, 0). All three axes are still written on each step, so y and z are held at their start
  // values meanwhile.
  for (int axis = 0; axis < 3; ++axis) {
    if (r.plan.axes & (1 << axis)) r.to[axis] = r.plan.end[axis];
  }
  // Also keeps an x or y given in the table out of the distance measured below.
  if (r.plan.kind == ArgTweenKind::RotateTo) r.to.x = r.to.y = 0.0f;  // only z turns in 2D
  if (r.plan.bySpeed) {
    const Vec3 d = r.to - r.from;
    // For a speed, amount is units per second along the straight line: a move by (3, 4, 0) covers
    // 5 units, so at speed 10 it takes 0.5 seconds.
    r.duration = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) / r.plan.amount;
  }
  // A tween with no distance to cover has zero duration; the guard avoids dividing by it.
  r.perSecond = r.duration > 0.0f ? 1.0 / static_cast<double>(r.duration) : 0.0;
}

void ArgTweenSystem::end(ArgTweenRecord& r) {
  // Only marks the record, so it may be called while the slot list is being walked; sweep clears
  // it later.
  r.flags |= kArgDying;
  ended_ = true;
  // Makes existing handles stale at once. On wraparound 0 is skipped, because it means an empty
  // handle.
  if (++r.generation == 0) r.generation = 1;
}

void ArgTweenSystem::sweep() {
  slots_.endPass(
      ended_, [this](uint32_t index) { return (records_[index].flags & kArgDying) != 0; },
      [this](uint32_t index) { records_[index].flags = 0; });
  ended_ = false;
}

void ArgTweenSystem::onSceneChanged() {
  for (uint32_t index : slots_.listed()) {
    if (isLive(index) && Tracked::resolve(records_[index].object) == nullptr) end(records_[index]);
  }
  // During a pass the cleanup is left to the sweep at the end of run.
  if (!slots_.inPass()) sweep();
}

template <class Pred, class Act>
int ArgTweenSystem::forEachLive(Pred pred, Act act) {
  int count = 0;
  slots_.forEach([&](uint32_t index) {
    // Ended tweens awaiting the sweep are skipped, so a second stop in a row returns 0.
    if (!isLive(index) || !pred(records_[index])) return;
    act(records_[index]);
    ++count;
  });
  return count;
}

int ArgTweenSystem::pause(const Object& o) {
  return forEachLive([h = o.handle()](const ArgTweenRecord& r) { return r.object == h; },
                     [](ArgTweenRecord& r) { r.flags |= kArgPaused; });
}

int ArgTweenSystem::resume(const Object& o) {
  return forEachLive([h = o.handle()](const ArgTweenRecord& r) { return r.object == h; },
                     [](ArgTweenRecord& r) { r.flags &= static_cast<uint8_t>(~kArgPaused); });
}

int ArgTweenSystem::stop(const Object& o) {
  // There is no sweep here; the slots are released by the next one, normally at the end of run.
  return forEachLive([h = o.handle()](const ArgTweenRecord& r) { return r.object == h; },
                     [this](ArgTweenRecord& r) { end(r); });
}

int ArgTweenSystem::stop(const Object& o, ArgTweenKind kind) {
  return forEachLive([h = o.handle(), kind](const ArgTweenRecord& r) { return r.object == h && r.plan.kind == kind; },
                     [this](ArgTweenRecord& r) { end(r); });
}

void ArgTweenSystem::stopAll() {
  forEachLive([](const ArgTweenRecord&) { return true; }, [this](ArgTweenRecord& r) { end(r); });
  if (!slots_.inPass()) sweep();
}

size_t ArgTweenSystem::count() const {
  size_t n = 0;
  slots_.forEach([&](uint32_t index) { n += isLive(index) ? 1 : 0; });
  return n;
}

std::vector<ArgTweenInfo> ArgTweenSystem::tweensOf(const Object& object) const {
  std::vector<ArgTweenInfo> out;
  slots_.forEach([&](uint32_t index) {
    if (isLive(index) && records_[index].object == object.handle()) out.push_back(info(index));
  });
  return out;
}

// Does not check the index; callers confirm with live or isLive first.
ArgTweenInfo ArgTweenSystem::info(uint32_t index) const {
  const ArgTweenRecord& r = records_[index];
  ArgTweenInfo i;
  i.kind = r.plan.kind;
  i.end = r.plan.end;
  i.axes = r.plan.axes;
  i.duration = r.duration;
  i.speed = r.plan.bySpeed ? r.plan.amount : 0.0f;
  i.delay = r.plan.delay;
  i.ease = r.plan.ease;
  i.loop = r.plan.loop;
  i.isLocal = r.plan.isLocal;
  i.paused = (r.flags & kArgPaused) != 0;
  i.begun = (r.flags & kArgBegun) != 0;
  return i;
}

}  // namespace fb
