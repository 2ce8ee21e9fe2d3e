/*
 * Checks which key code triggers which of the Press, Pause and Back actions, with the defaults,
 * after a direct bind and after a captured key. The tests change the choices through static
 * KeyBindings calls and read them back with actionOf and key, and once from the store. The
 * listening state and the store are shared by the whole process, so the fixture resets both after
 * each test.
 */
#include "platform/input/key_bindings.hpp"

#include <gtest/gtest.h>

#include "platform/services/store.hpp"

namespace fb {
namespace {

constexpr int kA = 4, kB = 5, kUp = 82, kTab = 43;

class KeyBindingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Store::get().open({}); }
  // A test that stops between listen and capture would otherwise leave the next one with its first
  // key swallowed.
  void TearDown() override {
    KeyBindings::stopListening();
    Store::get().clearMemory();
  }
};

TEST_F(KeyBindingsTest, WithoutChoicesTheKeysAreTheUsualOnes) {
  struct Case {
    int key;
    std::optional<KeyAction> action;
  };
  const Case cases[] = {{KeyBindings::kReturn, KeyAction::Press},      {KeyBindings::kSpace, KeyAction::Press},
                        {KeyBindings::kKeypadEnter, KeyAction::Press}, {KeyBindings::kP, KeyAction::Pause},
                        {KeyBindings::kEscape, KeyAction::Back},       {kA, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(KeyBindings::name(c.key));
    EXPECT_EQ(KeyBindings::actionOf(c.key), c.action);
  }
}

TEST_F(KeyBindingsTest, AChosenKeyReplacesTheDefaultAndIsKept) {
  ASSERT_TRUE(KeyBindings::bind(KeyAction::Press, kA));
  EXPECT_EQ(Store::get().getInt("key_press"), kA);
  EXPECT_EQ(KeyBindings::actionOf(kA), KeyAction::Press);
  EXPECT_EQ(KeyBindings::actionOf(KeyBindings::kReturn), std::nullopt);
  EXPECT_EQ(KeyBindings::actionOf(KeyBindings::kSpace), std::nullopt) << "the second keys go with the default";
}

TEST_F(KeyBindingsTest, TakingAnotherActionsKeyGivesItTheOldOne) {
  ASSERT_TRUE(KeyBindings::bind(KeyAction::Back, KeyBindings::kP));
  EXPECT_EQ(KeyBindings::key(KeyAction::Back), KeyBindings::kP);
  // The two actions swap: Back takes P from Pause, and Pause receives Back's former Escape, so
  // neither is left without a key.
  EXPECT_EQ(KeyBindings::key(KeyAction::Pause), KeyBindings::kEscape);
  ASSERT_TRUE(KeyBindings::bind(KeyAction::Pause, kB));
  // B belonged to no action, so nothing is swapped here and Escape ends up free.
  EXPECT_EQ(KeyBindings::actionOf(KeyBindings::kEscape), std::nullopt);
  EXPECT_EQ(KeyBindings::actionOf(kB), KeyAction::Pause);
}

TEST_F(KeyBindingsTest, TheFocusKeysAndUnknownKeysCannotBeChosen) {
  // The first two are focus keys, the last two codes that name no key. Each refusal must leave the
  // default in place.
  for (const int key : {kUp, kTab, 0, 300}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(KeyBindings::bind(KeyAction::Press, key));
  }
  EXPECT_EQ(KeyBindings::key(KeyAction::Press), KeyBindings::kReturn);
}

TEST_F(KeyBindingsTest, KeysAreNamedAsTheirCapsShowThem) {
  struct Case {
    int key;
    const char* name;
  };
  // The digits run from 1 to 9 with 0 last, so 0 has code 30 + 9 = 39.
  const Case cases[] = {{kA, "A"},  {29, "Z"},   {30, "1"},     {39, "0"},
                        {58, "F1"}, {69, "F12"}, {40, "Enter"}, {44, "Spacebar"}};
  for (const Case& c : cases) EXPECT_EQ(KeyBindings::name(c.key), c.name);
}

TEST_F(KeyBindingsTest, WhileListeningTheNextKeyIsTakenForTheAction) {
  EXPECT_FALSE(KeyBindings::capture(kA)) << "nothing listens";
  KeyBindings::listen(KeyAction::Pause);
  EXPECT_TRUE(KeyBindings::capture(kB));
  EXPECT_EQ(KeyBindings::listening(), std::nullopt);
  EXPECT_EQ(KeyBindings::key(KeyAction::Pause), kB);
  KeyBindings::listen(KeyAction::Press);
  EXPECT_TRUE(KeyBindings::capture(kUp)) << "taken, but a focus key binds nothing";
  EXPECT_EQ(KeyBindings::key(KeyAction::Press), KeyBindings::kReturn);
}

}  // namespace
}  // namespace fb
