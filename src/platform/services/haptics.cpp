/*
 * Callers get the installed object by reference, or a shared silent one while the unowned pointer
 * is null.
 */
#include "platform/services/haptics.hpp"

namespace fb {
namespace {

class NoHaptics : public Haptics {
 public:
  void buzz(Buzz) override {}
};

Haptics* gHaptics = nullptr;

}  // namespace

Haptics& Haptics::get() {
  static NoHaptics none;
  return gHaptics ? *gHaptics : none;
}

void Haptics::set(Haptics* haptics) {
  gHaptics = haptics;
}

}  // namespace fb
