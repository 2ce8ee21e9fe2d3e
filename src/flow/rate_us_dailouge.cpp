/*
 * Shows and hides the rating prompt by switching its panel on and off, with a stored count
 * deciding which requests show it.
 */
#include "flow/rate_us_dailouge.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/registry.hpp"
#include "platform/services/application.hpp"
#include "platform/services/links.hpp"
#include "platform/services/store.hpp"

namespace fb {

namespace {
constexpr const char* kRequestCountKey = "ratecount";
}

void RateUSDailouge::Awake() {
  // Hides the panel however the scene has it set, so that it first appears through ShowCallOut.
  CallOut->setActive(false);
}

void RateUSDailouge::ShowCallOut() {
  // The count rises inside the test, so a request that shows nothing still counts: 3 returns here,
  // 4 goes on.
  if (Store::get().increment(kRequestCountKey) % 2 != 0) return;
  CallOut->setActive(true);
  aSrc->Play();
}

void RateUSDailouge::CloseCallOut() {
  CallOut->setActive(false);
}

void RateUSDailouge::RateUs() {
  LinkOpener::get().open(buildLink("storeApp", Application::identifier()));
}

void RateUSDailouge::Describe(TypeBuilder<RateUSDailouge>& t) {
  t.field("CallOut", &RateUSDailouge::CallOut)
      .field("aSrc", &RateUSDailouge::aSrc)
      .op("ShowCallOut", &RateUSDailouge::ShowCallOut)
      .op("CloseCallOut", &RateUSDailouge::CloseCallOut)
      .op("RateUs", &RateUSDailouge::RateUs);
}

FB_REGISTER_COMPONENT(RateUSDailouge)

}  // namespace fb
