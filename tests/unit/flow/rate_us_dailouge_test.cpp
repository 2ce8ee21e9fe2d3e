/*
 * Checks that `RateUSDailouge` counts requests in the store under "ratecount" and shows its prompt
 * when the new count is even. Entering "final" already makes one request, so each test starts one
 * further than the value it left in the store.
 */
#include "flow/rate_us_dailouge.hpp"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/services/store.hpp"
#include "unit/flow/flow_fixture.hpp"

namespace fb {
namespace {

using test::FlowTest;

class RatePromptTest : public FlowTest {
 protected:
  // "final" asks for the prompt once when it starts (its StartBinding).
  RateUSDailouge& enterFinal() {
    enterAndStart("final");
    return scene().require<RateUSDailouge>();
  }
  bool shown(RateUSDailouge& r) { return r.CallOut->activeSelf(); }
  bool sounding(RateUSDailouge& r) { return r.aSrc->isPlaying(); }
};

TEST_F(RatePromptTest, EverySecondRequestShowsThePromptWithItsSound) {
  RateUSDailouge& rate = enterFinal();
  EXPECT_EQ(Store::get().getInt("ratecount"), 1);
  EXPECT_FALSE(shown(rate));
  EXPECT_FALSE(sounding(rate));
  struct Step {
    const char* op;
    int count;
    bool shown;
  };
  // A shown prompt stays shown on an odd count; closing a hidden one changes nothing.
  const Step steps[] = {{"ShowCallOut", 2, true},   {"ShowCallOut", 3, true}, {"CloseCallOut", 3, false},
                        {"CloseCallOut", 3, false}, {"ShowCallOut", 4, true}, {"ShowCallOut", 5, true}};
  // Each step goes on from the state the last one left: the 1 from the scene's start becomes 2 and
  // shows the prompt, and closing hides it without touching the count.
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.op) + " -> " + std::to_string(s.count));
    ASSERT_TRUE(rate.call(s.op));
    EXPECT_EQ(Store::get().getInt("ratecount"), s.count);
    EXPECT_EQ(shown(rate), s.shown);
  }
}

TEST_F(RatePromptTest, TheSoundPlaysOnlyWhenThePromptComesUp) {
  RateUSDailouge& rate = enterFinal();
  rate.ShowCallOut();
  EXPECT_TRUE(sounding(rate));
  // The prompt is still up from count 2, so with its sound stopped, any sound heard below would
  // have to come from the new request.
  rate.aSrc->Stop();
  rate.ShowCallOut();  // 3: odd, nothing
  EXPECT_FALSE(sounding(rate));
}

TEST_F(RatePromptTest, TheRhythmCarriesOverFromEarlierRuns) {
  // Stored before the scene starts, so the scene's own request makes it 2 and shows the prompt.
  Store::get().setInt("ratecount", 1);
  RateUSDailouge& rate = enterFinal();
  EXPECT_EQ(Store::get().getInt("ratecount"), 2);
  EXPECT_TRUE(shown(rate));
}

TEST_F(RatePromptTest, RateUsOpensThisAppsStorePageAndLeavesThePrompt) {
  Store::get().setInt("ratecount", 1);
  RateUSDailouge& rate = enterFinal();
  rate.RateUs();
  // No frame is run first: the link opens within the call.
  ASSERT_EQ(links.opened().size(), 1u);
  EXPECT_EQ(links.opened()[0], "https://play.google.com/store/apps/details?id=com.fruitblend.smoothie");
  EXPECT_TRUE(shown(rate));
}

}  // namespace
}  // namespace fb
