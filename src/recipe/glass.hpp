#pragma once
// glass: the glass scene. The player picks one of five glasses (glass_select, from the
// buttons of the first panel) and confirms, then a pattern (design_select, second panel)
// and confirms again; the blender jug then comes over. When a collider tagged "glass"
// enters the jug's 3D trigger, coll starts pour: the jug tilts, the stream runs, the
// chosen glass's drink grows to the width of its glass, the jug leaves and "next" slides
// in; nxt hands off to "decoration".
//
// Sits on the scene object, whose children 1 to 5 are the glasses; glass_num is used
// directly as that child index. A glass's child 0 is its drink, child 1 its pattern layer.
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;
class ChoiceMark;

class glass : public Component {
 public:
  Ref<Object> canvas;           // child 0 the glass panel, child 1 the pattern panel
  Ref<Object> confirm_btn;      // a button; shown and hidden by moving it
  Ref<Object> grinder;          // the blender jug; child 2 the pouring stream
  Ref<Object> sounds;           // audio sources by child index; 0 the click
  std::vector<Image> glasses;   // the glass pictures (the buttons show them; no operation reads it)
  std::vector<Image> designs;   // the patterns, indexed by design_select's argument
  int confirm_num = 1;          // 1 choosing the glass, 2 choosing the pattern, 3 both confirmed
  Ref<ChoiceMark> glass_mark;   // marks the chosen glass in the glass panel (optional)
  Ref<ChoiceMark> design_mark;  // marks the chosen pattern in the pattern panel (optional)

  /// Shows only glass x (1 to 5), records it in glass_num, marks its card and calls the
  /// confirm control in.
  void glass_select(int x);
  /// Puts pattern x on the chosen glass, calls the confirm control in, records it and
  /// marks its card.
  void design_select(int x);
  /// First press: on to the patterns; second: the jug comes over; later: nothing.
  Routine confirm();
  /// Starts pour and returns at once.
  void call_pour();
  /// The jug pours into the chosen glass; 5.2 s from start to "next" in place.
  Routine pour();
  /// Leaves for "decoration", 0.5 s after the press.
  Routine nxt();

  void Start() override;
  /// The back key leads to "Selection" in any state.
  void Update() override;

  static void Describe(TypeBuilder<glass>& t);

  /// End x scale of the drink of glass number n, or a negative value when n is not 1 to 5.
  static float drinkWidth(int n);

 private:
  void playClick() const;
  void callConfirmIn();
};

}  // namespace fb
