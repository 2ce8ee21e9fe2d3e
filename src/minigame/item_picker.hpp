#pragma once
// ItemPicker: the row of throwable items on the game-over panel. Item i (a sprite of
// LevelManager::knives) is unlocked once the berry total "coin" has reached prices[i]; since
// "coin" is never lowered, an unlocked item stays unlocked. Locked slots show their price
// and a lock. Picking an unlocked item writes its name to knifeName of the game record and
// keeps the choice in the store under "knife" (index + 1; 0 or absent: none), so the next
// board, and the next run of the game, throw that item.
//
// The chosen slot is drawn yellow and carries `mark` (a ChoiceMark), the tick frame every
// picker of the game puts on its choice.
//
// Each slot is a child of `slots`: its own sprite is the frame, child 0 the item's picture,
// child 1 the price label, child 2 the lock; its button calls Pick with the slot's index.
// Picking a locked item picks nothing: its slot shakes, `lockedSound` plays and the toast
// `hint` (a sprite with a text label) comes up above the slot saying how many berries the
// item needs, then fades out.
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;
class AudioSource;
class ChoiceMark;

/// Store key of the chosen item: its index in knives plus 1.
inline constexpr std::string_view kKnifeKey = "knife";

/// Fills knifeName of the game record from the stored choice when the record has none.
void restoreKnifeChoice(const std::vector<Image>& knives);

class ItemPicker : public Component {
 public:
  std::vector<int> prices;  // berries needed for each item of knives
  Ref<Object> slots;        // one child per item, in the order of knives
  Ref<Object> hint;         // the toast over a locked slot; switched off while not shown
  Ref<AudioSource> lockedSound;
  Ref<ChoiceMark> mark;  // the tick frame on the chosen slot, as on the other pickers

  /// Seconds the toast stays, the last kHintFadeSeconds of them fading.
  static constexpr float kHintSeconds = 1.5f;
  static constexpr float kHintFadeSeconds = 0.35f;

  /// Shows the slots as they stand whenever the panel comes up.
  void OnEnable() override;
  /// Fades the toast out.
  void Update() override;
  /// Chooses item i when it is unlocked; a locked item only answers (shake, sound, toast);
  /// an unknown item changes nothing.
  void Pick(int i);
  /// Whether the berry total has reached item i's price.
  bool unlocked(int i) const;

  static void Describe(TypeBuilder<ItemPicker>& t);

 private:
  void refresh();
  void refuse(int i);
  void showHint(Object& slot, int price);
  void setHintAlpha(float alpha);

  float hintLeft_ = 0;  // seconds until the toast is gone
};

}  // namespace fb
