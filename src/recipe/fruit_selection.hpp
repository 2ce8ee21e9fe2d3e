#pragma once
// Fruit_selection: the first recipe scene. It picks mango or peach when it wakes (into
// the game record's selected_mango), brings its furniture in, takes the player's taps on
// the pieces through call_selection, fills the bowl, mixes it (mix, bound to the bowl's
// button) and leaves for "making" (nxt, bound to the "arrow" control).
//
// Sits on the scene object, whose children 1 and 2 are the mango and peach signs, 3 to 5
// the furniture and 6 the hint.
#include <array>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class Fruit_selection : public Component {
 public:
  Ref<Object> bowl1;   // the bowl: a button (bound to mix), children 1-6 pieces, 7-8 mixes
  Ref<Object> sounds;  // audio sources by child index

  /// Checks one tapped object; returns at once, the check runs as its own routine.
  void call_selection(Object* obj);
  /// Mixes the bowl's fruit, then slides the arrow in.
  Routine mix();
  /// Leaves for "making", 0.5 s after the press.
  Routine nxt();

  bool pickedMango() const { return select_mango; }
  /// Whether piece k+1 of the picked fruit has landed in the bowl.
  bool landed(int k) const { return checker.at(static_cast<size_t>(k)); }

  /// Draws the fruit: before any start handler of the scene runs.
  void Awake() override;
  void Start() override;
  /// Enables the bowl once all three pieces are in; the back key leads to "Selection".
  void Update() override;

  static void Describe(TypeBuilder<Fruit_selection>& t);

 private:
  Routine StartRoutine();
  Routine selection_check(Ref<Object> obj);

  bool select_mango = false;
  std::array<bool, 3> checker{false, false, false};
};

}  // namespace fb
