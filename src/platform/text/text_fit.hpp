#pragma once
// How a label fits its box: a text wider than its box is drawn smaller, down to a floor,
// so every language keeps the same layout. Widths are in the label's own units (world
// units before its object's scale), like its letter size.
namespace fb {

struct TextFit {
  /// The smallest share of its size a text is drawn at: below it a text is hard to read,
  /// and --check-content reports it as too long instead.
  static constexpr float kFloor = 0.7f;
  /// The box of a label without a width of its own: the 9:16 view's width (5.625 world
  /// units) less a margin on each side.
  static constexpr float kViewBox = 5.2f;

  /// The factor on the label's size: 1 when the text fits, otherwise the one that makes it
  /// fit, never below kFloor.
  static float scale(float naturalWidth, float boxWidth);
  /// scale() for a label the player wants larger by boost (1.2): it grows by up to boost
  /// while it still fits its box, and shrinks as scale() does when it does not fit at all.
  static float scale(float naturalWidth, float boxWidth, float boost);
  /// Whether the text is still wider than its box at the floor size.
  static bool overflows(float naturalWidth, float boxWidth);
};

}  // namespace fb
