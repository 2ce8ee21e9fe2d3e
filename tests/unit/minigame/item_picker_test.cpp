/*
 * Checks the item picker on the game-over panel: prices, locks, choosing an item and the toast
 * shown for a locked one. The berry count goes into the store, the scene opens and the panel is
 * switched on, after which the tests call Pick directly and read the result from the slots, the
 * game record, the store and the running tweens. A choice lives in two places, as a name in the
 * record and as a number counted from one in the store, and the last test checks how the second
 * restores the first.
 */
#include "minigame/item_picker.hpp"

#include <gtest/gtest.h>

#include "minigame_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/store.hpp"
#include "platform/tween/tween_system.hpp"

namespace fb {
namespace {

class ItemPickerTest : public test::MinigameTest {
 protected:
  /// Opens the minigame with `coin` berries and brings the game-over panel up.
  ItemPicker& panelWith(int coin) {
    // Stored before the scene opens, so that both the scene's set-up and the panel find this
    // count.
    Store::get().setInt("coin", coin);
    open("minigame");
    object("game_over").setActive(true);
    return object("picker").require<ItemPicker>();
  }
  Object& slot(int i) { return object("slots").child(i); }
};

TEST_F(ItemPickerTest, EveryItemHasASlotAndARisingPrice) {
  ItemPicker& picker = panelWith(0);
  // Later tests index slots up to 15, so fewer than 16 items would send them out of range.
  ASSERT_GE(level().knives.size(), 16u);
  ASSERT_EQ(picker.prices.size(), level().knives.size());
  ASSERT_EQ(object("slots").childCount(), level().knives.size());
  EXPECT_EQ(picker.prices[0], 0);
  for (size_t i = 1; i < picker.prices.size(); ++i) EXPECT_GT(picker.prices[i], picker.prices[i - 1]);
}

TEST_F(ItemPickerTest, ItemsUnlockAtTheirThresholdsAndLockedOnesShowTheirPrice) {
  // The counts sit on both sides of thresholds: 5 leaves slot 3 (price 6) locked and 6 opens it,
  // 10 just opens slot 4, and 1000 exceeds the 200 of slot 15.
  for (int coin : {0, 5, 6, 10, 1000}) {
    ItemPicker& picker = panelWith(coin);
    for (int i = 0; i < 16; ++i) {
      const bool open = coin >= picker.prices[static_cast<size_t>(i)];
      EXPECT_EQ(picker.unlocked(i), open) << coin << " " << i;
      EXPECT_EQ(slot(i).child(2).activeSelf(), !open) << "lock " << i;
      EXPECT_EQ(slot(i).child(1).activeSelf(), !open) << "price " << i;
      // The label must hold the price even while it is hidden on an open slot.
      EXPECT_EQ(slot(i).child(1).require<TextLabel>().shown(), std::to_string(picker.prices[static_cast<size_t>(i)]));
      EXPECT_EQ(slot(i).child(0).require<SpriteRenderer>().sprite, level().knives[static_cast<size_t>(i)]);
    }
    // The next pass needs a freshly opened scene; the picker reference of this pass must not be
    // used after this.
    SceneManager::get().reset();
  }
}

TEST_F(ItemPickerTest, PickingAnUnlockedItemChoosesItForTheNextBoardAndTheNextRun) {
  ItemPicker& picker = panelWith(6);
  // With nothing chosen yet, slot 0 wears the chosen frame, so its colour is the one slot 3 must
  // take over.
  const Color before = slot(0).require<SpriteRenderer>().color;
  picker.Pick(3);  // price 6
  EXPECT_EQ(GameManager::Instance().knifeName, "dart_blue");
  // The store counts from one: slot 3 is kept as 4, which leaves 0 to mean that no choice was
  // stored.
  EXPECT_EQ(Store::get().getInt(kKnifeKey), 4);
  EXPECT_NE(slot(3).require<SpriteRenderer>().color, slot(0).require<SpriteRenderer>().color);
  EXPECT_EQ(slot(3).require<SpriteRenderer>().color, before) << "the chosen frame moved to slot 3";

  picker.Pick(4);  // price 10: locked, nothing changes
  // An index beyond the list must be ignored just like a locked slot.
  picker.call("Pick", Arg(99));
  EXPECT_EQ(GameManager::Instance().knifeName, "dart_blue");
  EXPECT_EQ(Store::get().getInt(kKnifeKey), 4);

  level().call("RestartGame");
  frames(3);
  EXPECT_EQ(object("object").require<SpriteRenderer>().sprite.path(), "minigame/dart_blue");
}

TEST_F(ItemPickerTest, ALockedItemShakesItsSlotSoundsAndSaysWhatItNeedsThenFades) {
  struct Case {
    int slot;
    const char* says;
    float x;  // where the toast stands: over the slot, kept on the panel at the edges
  };
  // Slot 5 gives the plain text, slot 1 the singular "berry", and slot 15 a place at the panel's
  // edge, where x is held at 1.0.
  const Case cases[] = {{5, "Needs 15 berries", -0.5f}, {1, "Needs 1 berry", -0.5f}, {15, "Needs 200 berries", 1.0f}};
  ItemPicker& picker = panelWith(0);
  Object& hint = object("hint");
  EXPECT_FALSE(hint.activeSelf());
  for (const auto& c : cases) {
    // Read before the pick, because the shake moves the slot away from this position.
    const Vec3 rest = slot(c.slot).localPosition();
    picker.Pick(c.slot);
    const auto shakes = TweenSystem::get().tweensOf(slot(c.slot));
    ASSERT_EQ(shakes.size(), 1u) << c.slot;
    EXPECT_EQ(shakes[0].kind, TweenKind::ShakePosition);
    EXPECT_TRUE(object("picker").require<AudioSource>().isPlaying()) << c.slot;
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_EQ(hint.require<TextLabel>().shown(), c.says);
    EXPECT_NEAR(hint.position().x, c.x, 1e-4f) << c.slot;
    EXPECT_NEAR(hint.position().y, slot(c.slot).position().y + 0.62f, 1e-4f) << c.slot;

    frames(10);
    EXPECT_NE(slot(c.slot).localPosition(), rest) << "shaking";
    EXPECT_FLOAT_EQ(hint.require<TextLabel>().color.a, 1);
    // With the 10 frames already run, this ends 2 frames after the fade begins, so the alpha must
    // lie strictly between 0 and 1. The wait after it ends about 3 frames past the toast's whole
    // life.
    frames(static_cast<int>((ItemPicker::kHintSeconds - ItemPicker::kHintFadeSeconds) * 60) - 8);
    const float fading = hint.require<SpriteRenderer>().alpha();
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    EXPECT_FLOAT_EQ(hint.require<TextLabel>().color.a, fading);
    frames(static_cast<int>(ItemPicker::kHintFadeSeconds * 60) + 1);
    EXPECT_FALSE(hint.activeSelf()) << c.slot;
    EXPECT_EQ(slot(c.slot).localPosition(), rest) << "the shake ends where the slot stands";
  }
  EXPECT_FALSE(GameManager::Instance().knifeName.has_value()) << "nothing was picked";
  EXPECT_EQ(Store::get().getInt(kKnifeKey), 0);
}

TEST_F(ItemPickerTest, AnOpenItemPicksWithoutAToastAndThePanelOpensWithoutOne) {
  // One berry opens slot 1 and leaves slot 3 locked, so the same panel can show both outcomes.
  ItemPicker& picker = panelWith(1);
  picker.Pick(3);  // locked: the toast comes up
  EXPECT_TRUE(object("hint").activeSelf());
  object("game_over").setActive(false);
  object("game_over").setActive(true);
  EXPECT_FALSE(object("hint").activeSelf()) << "a panel that comes up again starts clean";
  picker.Pick(1);
  EXPECT_FALSE(object("hint").activeSelf());
  EXPECT_TRUE(TweenSystem::get().tweensOf(slot(1)).empty());
  EXPECT_EQ(GameManager::Instance().knifeName, std::string(level().knives[1].stem()));
}

TEST_F(ItemPickerTest, AStoredChoiceOutsideTheListIsIgnored) {
  const std::vector<Image> knives = {Image("minigame/dart_orange"), Image("minigame/fork_blue")};
  // Two items make 1 and 2 the valid numbers; these are the unset value, a negative one and the
  // first past the end.
  for (int stored : {0, -3, 3}) {
    // A name already in the record takes precedence over the store, so each pass must start
    // without one.
    GameManager::resetForTests();
    Store::get().setInt(kKnifeKey, stored);
    restoreKnifeChoice(knives);
    EXPECT_FALSE(GameManager::Instance().knifeName.has_value()) << stored;
  }
  Store::get().setInt(kKnifeKey, 2);
  restoreKnifeChoice(knives);
  EXPECT_EQ(GameManager::Instance().knifeName, "fork_blue");
  // The record's own choice wins over the store.
  Store::get().setInt(kKnifeKey, 1);
  restoreKnifeChoice(knives);
  EXPECT_EQ(GameManager::Instance().knifeName, "fork_blue");
}

}  // namespace
}  // namespace fb
