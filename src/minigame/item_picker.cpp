/*
 * Keeps a choice of item in two places, the game record for the current run and the store for
 * later ones, and redraws a row of slots from them. Pick either writes both and refreshes, or
 * refuses and starts a toast whose countdown Update runs. Whether a slot is open is worked out
 * from the "coin" total at each call, never cached.
 */
#include "minigame/item_picker.hpp"

#include <algorithm>
#include <string>

#include "effects/choice_mark.hpp"
#include "flow/game_manager.hpp"
#include "minigame/level_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/lookup/scene_lookup.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/store.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {
namespace {

// Children of a slot.
constexpr int kPicture = 0;
constexpr int kPrice = 1;
constexpr int kLock = 2;

constexpr Color kChosenFrame{1.0f, 0.82f, 0.25f, 1};  // sunny yellow
constexpr Color kOpenFrame{1, 1, 1, 1};
constexpr Color kLockedFrame{0.62f, 0.58f, 0.68f, 1};
constexpr float kLockedPictureAlpha = 0.35f;

// A locked slot shakes sideways, like a head saying "not yet".
constexpr float kRefuseShakeSeconds = 0.35f;
constexpr Vec3 kRefuseShakeStrength{0.09f, 0, 0};  // world units
constexpr int kRefuseShakeVibrato = 24;            // points per second
// The toast sits this far above the slot's centre, and no further out to the side than
// this, so the 2.76-unit pill stays on the panel over the outer columns.
constexpr float kHintRise = 0.62f;  // world units
constexpr float kHintMaxX = 1.0f;   // world units

// The English texts; each language's table words them for its own plural rules.
const char* needsText(int price) {
  return price == 1 ? "Needs {n} berry" : "Needs {n} berries";
}

}  // namespace

// A name already in the record wins over the store. A stored 3 selects knives[2]; 0, a negative
// number or one beyond the list leaves the record without a choice.
void restoreKnifeChoice(const std::vector<Image>& knives) {
  GameManager& record = GameManager::Instance();
  if (record.knifeName) return;
  const int stored = Store::get().getInt(kKnifeKey);
  if (stored < 1 || static_cast<size_t>(stored) > knives.size()) return;
  record.knifeName = std::string(knives[static_cast<size_t>(stored - 1)].stem());
}

// The price is inclusive: with a price of 20, a total of 20 unlocks the item and 19 does not.
bool ItemPicker::unlocked(int i) const {
  requireIndex(i, prices.size(), "prices");
  return Store::get().getInt("coin") >= prices[static_cast<size_t>(i)];
}

void ItemPicker::OnEnable() {
  guard("OnEnable", [this] {
    refresh();
    // Clears the countdown along with the toast, so time left from an earlier showing does not
    // carry on in Update.
    hintLeft_ = 0;
    hint->setActive(false);
  });
}

void ItemPicker::Update() {
  if (hintLeft_ <= 0) return;
  hintLeft_ -= Time::deltaTime();
  // Above 0.35 s left the quotient exceeds 1 and is clamped to full alpha; at 0.175 s it is 0.5.
  // The lower clamp covers the last frame, which can take the countdown below zero.
  setHintAlpha(std::clamp(hintLeft_ / kHintFadeSeconds, 0.0f, 1.0f));
  if (hintLeft_ <= 0) hint->setActive(false);
}

void ItemPicker::Pick(int i) {
  if (!unlocked(i)) {
    refuse(i);
    return;
  }
  const std::vector<Image>& knives = scene().require<LevelManager>().knives;
  // Looked up before the record and the store are written, so an index rejected here changes
  // neither.
  const Image& chosen = imageAt(knives, i);
  GameManager::Instance().knifeName = std::string(chosen.stem());
  Store::get().setInt(kKnifeKey, i + 1);
  refresh();
}

void ItemPicker::refuse(int i) {
  Object& slot = slots->child(i);
  tweens::shakePosition(slot, kRefuseShakeSeconds, kRefuseShakeStrength, kRefuseShakeVibrato);
  lockedSound->Play();
  // The plain index into prices relies on unlocked having checked i in Pick; any new caller must
  // do the same.
  showHint(slot, prices[static_cast<size_t>(i)]);
}

void ItemPicker::showHint(Object& slot, int price) {
  hint->require<TextLabel>().setCounted(needsText(price), price);
  const Vec3 at = slot.position();
  // A slot at x = 1.8, y = 0 gets its toast at x = 1.0, y = 0.62; between -1 and 1 the toast is
  // centred on the slot.
  hint->setPosition({std::clamp(at.x, -kHintMaxX, kHintMaxX), at.y + kHintRise, at.z});
  hint->setActive(true);
  // One toast serves all slots, so a second refusal moves it and restarts the full 1.5 s.
  hintLeft_ = kHintSeconds;
  setHintAlpha(1);
}

void ItemPicker::setHintAlpha(float alpha) {
  hint->require<TextLabel>().color.a = alpha;
  if (auto* pill = hint->get<SpriteRenderer>()) pill->setAlpha(alpha);
}

void ItemPicker::refresh() {
  const std::vector<Image>& knives = scene().require<LevelManager>().knives;
  // Without a choice the item is the scene's own, the first of the list.
  const std::string chosen = GameManager::Instance().knifeName.value_or(std::string(imageAt(knives, 0).stem()));
  int marked = -1;
  // The children of slots set the count, so prices and knives each need an entry for every child.
  for (size_t i = 0; i < slots->childCount(); ++i) {
    const long long index = static_cast<long long>(i);
    Object& slot = slots->child(index);
    const Image& picture = imageAt(knives, index);
    const bool open = unlocked(static_cast<int>(i));
    // The choice is matched by sprite name, not index, and a chosen item whose price is not
    // reached is drawn as locked.
    const bool isChosen = open && chosen == picture.stem();
    spriteOf(slot).color = isChosen ? kChosenFrame : open ? kOpenFrame : kLockedFrame;
    if (isChosen) marked = static_cast<int>(i);
    SpriteRenderer& shown = spriteOf(slot.child(kPicture));
    shown.sprite = picture;
    shown.setAlpha(open ? 1.0f : kLockedPictureAlpha);
    slot.child(kPrice).require<TextLabel>().value = std::to_string(prices[i]);
    slot.child(kPrice).setActive(!open);
    slot.child(kLock).setActive(!open);
  }
  // Stays -1 when no open slot holds the choice; the mark itself is optional.
  if (mark) mark->markChoice(marked);
}

void ItemPicker::Describe(TypeBuilder<ItemPicker>& t) {
  t.field("prices", &ItemPicker::prices)
      .field("slots", &ItemPicker::slots)
      .field("hint", &ItemPicker::hint)
      .field("lockedSound", &ItemPicker::lockedSound)
      .field("mark", &ItemPicker::mark)
      .op("Pick", &ItemPicker::Pick);
}

FB_REGISTER_COMPONENT(ItemPicker)

}  // namespace fb
