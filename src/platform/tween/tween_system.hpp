#pragma once
// TweenSystem: owns and advances every property tween. Game code creates tweens through
// the functions in tweens.hpp and keeps Tween handles; tests read tweens back here.
//
// Frame facts (see engine.hpp for the whole frame order):
// - run() is the first system of the tween phase; argument-table tweens run after it.
// - Tweens advance in the order they were created. When two tweens drive the same
//   property of the same object at once, both run and the one created later writes last
//   in each frame, so its value is the one that shows (and the one read by anything later
//   in the frame). An argument-table tween on the same property writes after every
//   property tween. Nothing is replaced or killed implicitly: tweens of different
//   properties of one object (a move and a rotation) simply both work. When the later one
//   ends first, the older one shows again from the next frame until it ends too; to
//   replace a tween, kill the old one (its handle, or tweens::kill(object)) first.
// - One exception keeps repeated hits from making an object drift: a shake that begins
//   while an older shake of the same property of the same object is running shakes about
//   the older one's rest value, and both end on it.
// - A tween whose object (or sprite, for a fade) is destroyed ends silently in the next
//   tween phase, without its completion. Tweens keep running on inactive objects.
// - Completions run inside run(), in the frame their tween ends. Tweens created during
//   run() join after it and first advance in the next frame; tweens paused, resumed or
//   killed during run() are so from that moment.
// - Steady state allocates nothing: slots are reused, lists keep their capacity; the only
//   allocations are a completion's captures and a long id, both at creation, and the side
//   pools (shakes, ids and completions) growing to the most such tweens alive at once.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/tween/ease_table.hpp"
#include "platform/tween/shake_pool.hpp"
#include "platform/tween/shake_rest_index.hpp"
#include "platform/tween/slot_order.hpp"
#include "platform/tween/turn_memo.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_record.hpp"

namespace fb {

class Object;

class TweenSystem : public FrameSystem {
 public:
  TweenSystem();
  static TweenSystem& get();

  /// Advances every tween by deltaSeconds; runs completions of tweens that end.
  void run(float deltaSeconds) override;
  /// Frees the slots of tweens whose objects went with the old scene.
  void onSceneChanged() override;

  /// Creates a tween of `kind` on `object`, writing to `subject` (the object itself, or
  /// its sprite for a fade), towards `target` (see TweenInfo::end) over `seconds`.
  Tween create(TweenKind kind, Object& object, Tracked& subject, Vec3 target, float seconds);

  /// Kind-specific settings of a live tween (for the factories in tweens.cpp); nullptr
  /// once the tween has ended.
  TweenExtra* settings(const Tween& t) { return live(t) ? &extras_[t.index_] : nullptr; }

  /// Pause, resume or kill every tween with this id; returns how many were affected.
  int pause(std::string_view id);
  int resume(std::string_view id);
  int kill(std::string_view id);
  /// The same for the tweens of one object (not of its children).
  int pause(const Object& object);
  int resume(const Object& object);
  int kill(const Object& object);
  /// Ends, without their completions, the tweens that write the object's position.
  int killMoves(const Object& object);
  /// Ends every tween silently (tests, shutdown).
  void killAll();

  /// The active tweens of an object, oldest first.
  std::vector<TweenInfo> tweensOf(const Object& object) const;
  /// Number of active tweens.
  size_t count() const;
  /// Makes room for n tweens so that creating up to n allocates no slots.
  void reserve(size_t n);
  /// Restarts the generator that seeds shakes (reproducible tests).
  void seedShakes(uint64_t seed) { shakeRandom_.reseed(seed); }

 private:
  friend class Tween;
  TweenRecord* live(const Tween& t);
  TweenExtra& extra(const Tween& t) { return extras_[t.index_]; }
  // The id and completion of a live tween, given a slot of their own on first use.
  TweenHooks& hooks(const Tween& t);
  const TweenHooks* hooksOf(uint32_t index) const {
    const uint32_t h = extras_[index].hooks;
    return h == 0 ? nullptr : &hooks_[h - 1];
  }
  void releaseSlot(uint32_t index);
  std::optional<TweenInfo> info(uint32_t index) const;

  [[gnu::always_inline]] inline void step(uint32_t index, double dt, const EaseTable& eases);
  // Paused, fresh, delayed, snapping, incremental, zero-length: everything but the steady case.
  [[gnu::noinline]] void stepGeneral(uint32_t index, double dt);
  // Phase, value, write and, after the last loop, the end of a begun tween.
  [[gnu::noinline]] void advance(uint32_t index, Tracked& subject);
  // A steady frame at the ends of a loop: the phase worked out whole, then the loop noted.
  [[gnu::noinline]] void crossLoop(uint32_t index);
  // Where a steady tween's loop stands, for the steady frames that follow.
  static void noteLoop(TweenRecord& r, const TweenExtra& x);
  // Sends every tween's next frame the general way (a frame that went back in time).
  void forgetLoops();
  [[gnu::cold]] void begin(uint32_t index, Tracked& subject);
  [[gnu::cold]] void finish(uint32_t index);
  void end(uint32_t index);
  void setPaused(uint32_t index);
  void clearPaused(uint32_t index);
  // Marks the tweens whose targets were destroyed since the last check (kTweenLost), so that
  // steady frames can write through TweenRecord::target without resolving a handle.
  void checkTargets();
  [[gnu::cold]] void reportFailure(uint32_t index, const std::exception& e);
  void sweep();
  bool isLive(uint32_t index) const;
  template <class Pred, class Act>
  int forEachLive(Pred pred, Act act);

  std::vector<TweenRecord> records_;
  std::vector<TweenExtra> extras_;
  SlotOrder slots_;
  std::vector<TweenHooks> hooks_;
  std::vector<uint32_t> freeHooks_;
  ShakePool shakePool_;
  ShakeRestIndex shakeRests_;  // begun shakes by property, so a new shake finds its rest value at once
  ShakeRandom shakeRandom_;
  TurnMemo turns_;
  const EaseTable& eases_ = EaseTable::get();
  uint64_t checkedReleases_ = 0;  // Tracked::releases() when the targets were last checked
  bool ended_ = false;            // some tween ended since the last sweep
};

}  // namespace fb
