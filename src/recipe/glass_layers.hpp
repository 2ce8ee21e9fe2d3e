#pragma once
// The layers of a dressed glass in the decoration and final scenes, by child index under
// the glass. Both scenes dress the same layout from the same record fields, so the
// indices live here once; the glass scene's own glasses carry only a drink and a pattern.
namespace fb::glass_layers {

inline constexpr int kDrink = 0;    // the drink; drained through the straw in final
inline constexpr int kPattern = 2;  // shows glass_design
inline constexpr int kStraw = 3;    // in final also the pressable straw
inline constexpr int kTopping = 4;
inline constexpr int kSticker = 0;  // under the topping, which carries it

}  // namespace fb::glass_layers
