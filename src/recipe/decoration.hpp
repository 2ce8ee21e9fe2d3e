#pragma once
// decoration: the decoration scene. The chosen glass is shown with its pattern; three
// panel buttons slide in (background, straw, topping) and a fourth (stickers) once a
// topping is chosen. Each panel routine closes all four panels and opens its own 0.2 s
// later; each choice dresses the glass (or changes the background) and is recorded.
// Once a background, a straw and a topping are chosen, "next" slides in; nxt hands off
// to "final".
//
// Sits on the scene object, whose own sprite is the background and whose children 1 to 5
// are the glasses. A glass's child 2 is its pattern, 3 its straw, 4 its topping, and the
// topping's child 0 the sticker.
#include <array>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;
class ChoiceMark;

class decoration : public Component {
 public:
  Ref<Object> canvas;                     // the panels: 0 toppings, 1 stickers, 2 straws, 3 backgrounds
  Ref<Object> sounds;                     // audio sources by child index; 0 the click
  std::vector<Image> glass_sticker_list;  // the patterns, in the glass scene's order
  std::vector<Image> background_list;
  std::vector<Image> sticker_list;
  std::vector<Image> straw_list;
  std::vector<Image> topping_list;
  // Each marks the current choice in its panel (optional).
  Ref<ChoiceMark> background_mark;
  Ref<ChoiceMark> sticker_mark;
  Ref<ChoiceMark> straw_mark;
  Ref<ChoiceMark> topping_mark;

  /// Hides the four panels.
  void close_all();
  /// Each closes all four panels and opens its own 0.2 s later.
  Routine topping_panel();
  Routine sticker_panel();
  Routine straw_panel();
  Routine background_panel();
  /// Each shows entry x of its list on its layer (the background on the scene object) and
  /// records x and marks its card; an x outside the list ends it after the click.
  void background_select(int x);
  void sticker_select(int x);
  void straw_select(int x);
  /// Also calls the sticker button in.
  void topping_select(int x);
  /// Leaves for "final", 0.5 s after the press.
  Routine nxt();

  /// Whether a background, a straw and a topping have been chosen (in that order).
  const std::array<bool, 3>& chosen() const { return check1; }

  void Start() override;
  /// Brings "next" in while all three are chosen; the back key leads to "Selection".
  void Update() override;

  static void Describe(TypeBuilder<decoration>& t);

 private:
  Routine StartRoutine();
  Routine openPanel(int panel);
  Object& chosenGlass() const;
  void playClick() const;

  std::array<bool, 3> check1{false, false, false};
};

}  // namespace fb
