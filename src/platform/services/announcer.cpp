/*
 * Routes spoken texts to the one installed announcer, with a silent fallback so callers of get()
 * need no null check.
 */
#include "platform/services/announcer.hpp"

namespace fb {
namespace {

class SilentAnnouncer : public Announcer {
 public:
  void say(const std::string&) override {}
};

Announcer* gAnnouncer = nullptr;

}  // namespace

Announcer& Announcer::get() {
  static SilentAnnouncer none;
  return gAnnouncer ? *gAnnouncer : none;
}

void Announcer::set(Announcer* announcer) {
  gAnnouncer = announcer;
}

}  // namespace fb
