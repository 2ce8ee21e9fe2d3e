#pragma once
// Runs the waiting step routines and the invokes of every live component. Both resume
// in the routine phase of the frame: routines first, in the order they were started,
// then invokes, in the order they were scheduled. Each owner's routines and invokes are
// also listed per owner, so destroying a component finds its own without a scan.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/owned_slots.hpp"
#include "platform/core/routine.hpp"

namespace fb {

class Component;

class Scheduler {
 public:
  static Scheduler& get();

  /// Takes over a started routine of owner. A routine that already finished (or failed)
  /// in its first step is reported and dropped here.
  void adopt(Component& owner, Routine routine, std::string_view name);
  /// Destroys every routine and invoke of owner without running further steps.
  void killOwnedBy(const Component& owner);
  void invoke(Component& owner, std::string_view operation, float delay, float rate);
  void cancelInvoke(const Component& owner, std::string_view operation);

  /// Resumes every routine whose wait is over, then runs due invokes.
  void resumeDue();
  /// Number of routines waiting (for tests and benchmarks).
  size_t routineCount() const;
  size_t invokeCount() const;
  void clear();

 private:
  struct Entry {
    HandleId owner;
    Routine::Handle handle;
    std::string name;
    bool dead = false;
  };
  struct Invocation {
    HandleId owner;
    std::string operation;
    double due = 0;
    uint64_t frame = 0;
    float rate = -1;  // negative: once
    bool dead = false;
  };
  void resumeRoutines();
  void runInvokes();
  bool finish(uint32_t slot);
  void destroy(uint32_t slot);

  OwnedSlots<Entry> entries_;
  OwnedSlots<Invocation> invokes_;
  std::string calling_;  // the operation an invoke is calling, reused from call to call
  Routine::Handle running_{};
  bool killRunning_ = false;
};

}  // namespace fb
