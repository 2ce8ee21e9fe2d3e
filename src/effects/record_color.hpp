#pragma once
// RecordColor: colours its object's drawing after a choice kept in the game record, so
// one picture serves every choice (the drink, the blender's mix and the pour take the
// colour of the fruit that was picked). When its scene starts, the record's `field` is
// read as text and looked up in `values`; the colour of the same place in `colors` tints
// the object's sprite and its particles (their start and end colours, each keeping its
// own alpha). A value that is not listed, or a field the record has not, leaves the
// scene's own colours. With `images`, the sprite is tinted only while it shows one of them
// and has the scene's colour otherwise (the blender's contents: white yoghurt until the
// blending swaps in the smoothie pictures, which take the fruit's colour).
//
// Frame facts: with `images` the picture is looked at in the update phase, so a picture
// swapped in by a routine is drawn one frame in the colour it had before.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class RecordColor : public Component {
 public:
  std::string field;                // a field of the game record, e.g. "selected_mango"
  std::vector<std::string> values;  // its values as text ("true", "false", "2")
  std::vector<Color> colors;        // the tint for each value, in the same order
  std::vector<Image> images;        // empty: always; else only while the sprite shows one of these

  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<RecordColor>& t);

 private:
  void tintSprite();

  std::optional<Color> tint_;  // the colour the record chose; none: the scene's colours stay
  Color own_;                  // the sprite's colour as the scene gave it
};

}  // namespace fb
