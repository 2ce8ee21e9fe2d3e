#pragma once
// ArgTweenSystem: owns and advances every argument-table tween (rotate-to, move-to,
// scale-to). Game code starts them through argtweens.hpp.
//
// Frame facts (see engine.hpp for the whole frame order):
// - run() comes right after the property tweens in the tween phase, so on a property that
//   both drive, the argument-table tween writes last and shows.
// - Timing is that of property tweens: a tween begins in the tween phase of the frame it
//   was created in (or when its delay ends), reading the property's value then as its
//   start; a run of d seconds ends at creation time + delay + d. A speed-based duration is
//   fixed when the tween begins, from the distance it then has to cover.
// - Several argument-table tweens on one object all run, in the order they were created;
//   on the same property the later one writes last. A move-to and a rotate-to on one object
//   drive different properties and both work.
// - A rotate-to goes to the absolute end angle as a plain number from the current angle as
//   the transform holds it (from 5 to -5 is 10 degrees; to -15000 is more than 41 turns).
//   Only the z angle is driven: 2D objects never turn about x or y.
// - A tween whose object is destroyed ends silently. Paused tweens keep their place and
//   continue from it when resumed; a delay is paused too.
// - Steady state allocates nothing: slots are reused and lists keep their capacity.
#include <string_view>
#include <vector>

#include "platform/argtween/arg_tween.hpp"
#include "platform/argtween/arg_tween_record.hpp"
#include "platform/core/frame_system.hpp"
#include "platform/tween/slot_order.hpp"

namespace fb {

class Object;

class ArgTweenSystem : public FrameSystem {
 public:
  ArgTweenSystem();
  static ArgTweenSystem& get();

  void run(float deltaSeconds) override;
  /// Frees the slots of tweens whose objects went with the old scene.
  void onSceneChanged() override;

  /// Reads the table and starts the tween; a bad table logs one line
  /// ("argtween moveTo <object path>: <what is wrong>; not started") and starts nothing.
  ArgTween start(ArgTweenKind kind, Object& object, const ArgTable& table);

  /// Pause or resume every argument-table tween of one object (not of its children);
  /// returns how many were affected.
  int pause(const Object& object);
  int resume(const Object& object);
  /// Ends the object's tweens (of one kind, or all) without finishing them.
  int stop(const Object& object);
  int stop(const Object& object, ArgTweenKind kind);
  void stopAll();

  /// The object's active tweens, oldest first.
  std::vector<ArgTweenInfo> tweensOf(const Object& object) const;
  size_t count() const;
  void reserve(size_t n);

 private:
  friend class ArgTween;
  ArgTweenRecord* live(const ArgTween& t);
  bool isLive(uint32_t index) const;
  ArgTweenInfo info(uint32_t index) const;
  [[gnu::always_inline]] inline void step(uint32_t index, float dt);
  void begin(ArgTweenRecord& r, Object& object);
  void end(ArgTweenRecord& r);
  void sweep();
  template <class Pred, class Act>
  int forEachLive(Pred pred, Act act);

  std::vector<ArgTweenRecord> records_;
  SlotOrder slots_;
  bool ended_ = false;  // some tween ended since the last sweep
};

}  // namespace fb
