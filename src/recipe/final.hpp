#pragma once
// final: the last recipe scene. It rebuilds the drink from the game record (glass,
// pattern, sticker, straw, topping, background) when the scene starts. The straws carry
// onclick, which sips while a straw is held and sets `check` on release; the next frame
// brings "home_btn" and "reply_btn" in. again hands off to "fruit_selection", home to
// "Selection".
//
// Sits on the scene object, whose own sprite is the background and whose children 1 to 5
// are the glasses, layered as in the decoration scene.
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class final : public Component {
 public:
  // The same pictures, in the same order, as the decoration scene's lists.
  std::vector<Image> glass_sticker_list;
  std::vector<Image> background_list;
  std::vector<Image> sticker_list;
  std::vector<Image> straw_list;
  std::vector<Image> topping_list;
  bool check = false;  // a straw was released: bring the two controls in

  /// A new drink at "fruit_selection", 0.5 s after the press.
  Routine again();
  /// Back to "Selection", 0.5 s after the press.
  Routine home();

  /// Dresses the chosen glass; an index outside its list ends the dressing at that layer.
  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<final>& t);
};

}  // namespace fb
