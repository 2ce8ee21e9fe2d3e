/*
 * Holds the one advert service of the process: get hands out what set was given, or else a shared
 * recorder.
 */
#include "platform/services/adverts.hpp"

#include <string>

#include "platform/core/log.hpp"

namespace fb {
namespace {
Adverts* gAdverts = nullptr;
}

std::string_view adRequestName(AdRequest kind) {
  // Indexed by the enum's value, so the order must match AdRequest.
  static constexpr std::string_view kNames[kAdRequestKinds] = {
      "consent", "banner-request", "banner-show", "interstitial-request", "interstitial-show", "rewarded-request",
      "rewarded-show"};
  return kNames[static_cast<int>(kind)];
}

void RecordingAdverts::note(AdRequest kind) {
  ++counts_[static_cast<int>(kind)];
  if (log_) Log::debug("adverts: " + std::string(adRequestName(kind)));
}

Adverts& Adverts::get() {
  static RecordingAdverts fallback;
  return gAdverts ? *gAdverts : fallback;
}

// The pointer is not owned; null brings the recorder back.
void Adverts::set(Adverts* adverts) { gAdverts = adverts; }

}  // namespace fb
