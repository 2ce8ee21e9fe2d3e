#include "platform/input/press_squash.hpp"

#include <algorithm>

#include "platform/input/press_feedback.hpp"

namespace fb {
namespace {
// Presses come one at a time; a few may still be springing back when the next comes.
constexpr size_t kTypicalMoving = 8;
}  // namespace

PressSquash::PressSquash() {
  moving_.reserve(kTypicalMoving);
}

PressSquash& PressSquash::get() {
  static PressSquash s;
  return s;
}

void PressSquash::track(PressFeedback& feedback) {
  const Ref<PressFeedback> ref(feedback);
  if (std::find(moving_.begin(), moving_.end(), ref) == moving_.end()) moving_.push_back(ref);
}

void PressSquash::forget(const PressFeedback& feedback) {
  std::erase_if(moving_, [&](const Ref<PressFeedback>& r) { return r.get() == &feedback; });
}

void PressSquash::run(float deltaSeconds) {
  std::erase_if(moving_, [](const Ref<PressFeedback>& r) { return !r.get(); });
  for (const Ref<PressFeedback>& r : moving_) {
    PressFeedback& f = *r.get();
    f.advance(deltaSeconds);
    if (!f.settled()) f.squash();
  }
  // Settled ones carry their own scale now (this frame's was put back before it began).
  std::erase_if(moving_, [](const Ref<PressFeedback>& r) { return r.get()->settled(); });
}

void PressSquash::unsquashAll() {
  // Latest first, so two squashes of one object unwind to the scale the first one found.
  for (auto it = moving_.rbegin(); it != moving_.rend(); ++it) {
    if (PressFeedback* f = it->get()) f->unsquash();
  }
}

void PressSquash::onSceneChanged() {
  for (const Ref<PressFeedback>& r : moving_) {
    if (PressFeedback* f = r.get()) f->letGo();
  }
}

}  // namespace fb
