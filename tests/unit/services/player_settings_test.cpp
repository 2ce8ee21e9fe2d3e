/*
 * Checks that each player choice reads back as set and leaves the expected integer in Store.
 * PlayerSettings and Store are reached through static calls, so their state outlives a single test
 * and the fixture opens and resets it around each one. The tests move from defaults to stored
 * values, then to the system's reduced-motion flag, and last to the listeners that set() calls.
 */
#include "platform/services/player_settings.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/services/store.hpp"

namespace fb {
namespace {

class PlayerSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Store::get().open({}); }
  // A system flag left true would turn ReducedMotion on by default in the next test.
  void TearDown() override {
    Store::get().clearMemory();
    PlayerSettings::setSystemReducedMotion(false);
  }
};

TEST_F(PlayerSettingsTest, WithoutChoicesTheGamePlaysAsItAlwaysDid) {
  struct Case {
    Choice choice;
    bool on;
  };
  const Case cases[] = {{Choice::Vibration, true},
                        {Choice::Rumble, true},
                        {Choice::ReducedMotion, false},
                        {Choice::SipByTap, false},
                        {Choice::LargerText, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(PlayerSettings::storeKey(c.choice)));
    EXPECT_EQ(PlayerSettings::on(c.choice), c.on);
  }
  EXPECT_FLOAT_EQ(PlayerSettings::textBoost(), 1.0f);
}

TEST_F(PlayerSettingsTest, EachChoiceIsKeptUnderItsOwnKey) {
  struct Case {
    Choice choice;
    bool set;
    const char* key;
    int stored;
  };
  // Vibration and Rumble start on and are stored inverted, so each row's first set() departs from
  // the default and stores 1. Vibration false gives vibration_off 1, and true gives 0.
  const Case cases[] = {{Choice::Vibration, false, "vibration_off", 1},
                        {Choice::Rumble, false, "rumble_off", 1},
                        {Choice::ReducedMotion, true, "reduced_motion", 1},
                        {Choice::SipByTap, true, "sip_tap", 1},
                        {Choice::LargerText, true, "larger_text", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    PlayerSettings::set(c.choice, c.set);
    EXPECT_EQ(Store::get().getInt(c.key), c.stored);
    EXPECT_EQ(PlayerSettings::on(c.choice), c.set);
    PlayerSettings::set(c.choice, !c.set);
    EXPECT_EQ(Store::get().getInt(c.key), 1 - c.stored);
    EXPECT_EQ(PlayerSettings::on(c.choice), !c.set);
  }
  // The loop leaves LargerText off, so it is set again before the boost is read.
  PlayerSettings::set(Choice::LargerText, true);
  EXPECT_FLOAT_EQ(PlayerSettings::textBoost(), PlayerSettings::kLargerText);
}

TEST_F(PlayerSettingsTest, ReducedMotionFollowsTheSystemUntilThePlayerChoosesEitherWay) {
  PlayerSettings::setSystemReducedMotion(true);
  EXPECT_TRUE(PlayerSettings::on(Choice::ReducedMotion));
  PlayerSettings::set(Choice::ReducedMotion, false);
  EXPECT_FALSE(PlayerSettings::on(Choice::ReducedMotion)) << "a stored 0 is a choice, not an absence";
  // With the system flag off again, the true below can only come from the player's choice.
  PlayerSettings::setSystemReducedMotion(false);
  PlayerSettings::set(Choice::ReducedMotion, true);
  EXPECT_TRUE(PlayerSettings::on(Choice::ReducedMotion));
}

TEST_F(PlayerSettingsTest, ListenersHearEveryChangeUntilForgotten) {
  std::vector<Choice> heard;
  // The lambda holds a reference to a local, so it must be forgotten before the test returns.
  const int token = PlayerSettings::listen([&](Choice c) { heard.push_back(c); });
  PlayerSettings::set(Choice::ReducedMotion, true);
  PlayerSettings::set(Choice::SipByTap, true);
  PlayerSettings::forget(token);
  PlayerSettings::set(Choice::LargerText, true);
  EXPECT_EQ(heard, (std::vector<Choice>{Choice::ReducedMotion, Choice::SipByTap}));
}

TEST_F(PlayerSettingsTest, AListenerMayForgetItselfWhileBeingCalled) {
  int calls = 0;
  // Declared ahead of the lambda, which captures it by reference and reads it only once listen()
  // has returned the token.
  int token = 0;
  token = PlayerSettings::listen([&](Choice) {
    ++calls;
    PlayerSettings::forget(token);
  });
  PlayerSettings::set(Choice::Rumble, false);
  PlayerSettings::set(Choice::Rumble, true);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace fb
