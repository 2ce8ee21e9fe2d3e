#pragma once
// making: the blender scene. Ingredients come in one at a time (jug, cream bottle, milk,
// the picked fruit's bowl, ice bowl); the one that is due carries Drag1, which hands it
// over through call_in_grinder once it reaches the blender. Each ingredient is lifted and
// tilted over the jar, pours, turns upright and leaves while the next comes in. After the
// ice the lid comes down and the switch becomes a button; grinder_on runs the blender
// through the three smoothie pictures, then the "next" control slides in and nxt hands
// off to "glass".
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class making : public Component {
 public:
  Ref<Object> jug;               // "jug"; child 0: pouring particles
  Ref<Object> cream_bottle;      // "cream_bottle"; child 0: pouring particles
  Ref<Object> milk;              // "milk"; child 0: pouring particles
  Ref<Object> grinder;           // "grinder"; child 0 the jar, child 1 the switch
  Ref<Object> peachbowl;         // "bowlp"; child 0 front part, 1 contents, 2 particles
  Ref<Object> mangobowl;         // "bowlm"; as peachbowl
  Ref<Object> ice_bowl;          // "ice_bowl"; child 2: pouring particles
  Ref<Object> cap;               // the blender's lid
  Ref<Object> sounds;            // audio sources by child index
  std::vector<Image> smoothies;  // the three stages of the blended drink
  bool grinder_check = false;    // blending has finished; ends the swirl

  /// Starts the pour of ingredient x (1 jug ... 5 ice bowl) dropped as obj. Drag1 is
  /// already marked for removal from obj when this returns.
  void call_in_grinder(int x, Object* obj);
  /// Runs the blender (bound to the switch's button).
  Routine grinder_on();
  /// Leaves for "glass", 0.5 s after the press (bound to the "next" control).
  Routine nxt();

  void Start() override;
  /// The back key leads to "Selection" in any state.
  void Update() override;

  static void Describe(TypeBuilder<making>& t);

 private:
  Routine in_grinder(int x, Ref<Object> obj);
  Routine grinder_rotation(Ref<Object> obj);

  /// The object of ingredient x, or nullptr for a number outside 1 to 5.
  Object* ingredient(int x) const;
  Object& pickedBowl() const;
  Object& jar() const;
  Object& switchObject() const;
  void playSound(int i) const;
  void stopSound(int i) const;
  void attachDrag(Object& item);
};

}  // namespace fb
