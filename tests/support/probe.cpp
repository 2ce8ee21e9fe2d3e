/*
 * Records hooks and routine steps in one list that tests can compare. The routines note a step on
 * each side of a wait or lookup, so the list shows how far each one got.
 */
#include "support/probe.hpp"

#include <algorithm>

#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"

namespace fb {

std::vector<std::string>& Probe::events() {
  // One list for all probes, built on first use; events stay in it until a caller clears it.
  static std::vector<std::string> list;
  return list;
}

size_t Probe::count(const std::string& event) {
  return static_cast<size_t>(std::count(events().begin(), events().end(), event));
}

void Probe::Update() {
  note("Update");
  if (throwInUpdate) {
    // Cleared before the lookup, which may leave this function by throwing, so that the next
    // Update does not fail again.
    throwInUpdate = false;
    (void)scene().require("nobody");
  }
}

Routine Probe::slow() {
  note("slow1");
  co_await wait(1.0f);
  note("slow2");
}

Routine Probe::failing() {
  note("fail1");
  co_await wait(0.0f);
  (void)scene().require("nobody");
  note("fail2");
}

Routine Probe::zeroWaits() {
  note("zero1");
  co_await wait(0.0f);
  note("zero2");
  co_await wait(-1.0f);
  note("zero3");
}

void Probe::Describe(TypeBuilder<Probe>& t) {
  t.field("label", &Probe::label)
      .field("other", &Probe::other)
      .field("counter", &Probe::counter)
      .op("bump", &Probe::bump)
      .op("bumpBy", &Probe::bumpBy)
      .op("slow", &Probe::slow)
      .op("failing", &Probe::failing)
      .op("zeroWaits", &Probe::zeroWaits);
}

FB_REGISTER_COMPONENT(Probe)

}  // namespace fb
