#pragma once
// StepTitle: a title or hint that follows the steps of its scene. Its labels read their
// own texts until the first step's condition holds, then that step's text until the next
// step's condition holds, and so on; an empty text leaves the labels blank (the hint goes).
// Steps are taken in list order and never undone: a step's condition is looked at only
// once the steps before it are taken, so "pressed" counts presses after those steps.
//
// Conditions (`when`): "start" holds at once; "active" and "inactive" look at the object
// in the hierarchy; "pressable" at its button; "pressed" holds in a frame in which the
// pointer went down on the object or on a child of it; "inplace" while its local position
// is within kInPlace world units of `at` (in x and y).
//
// Frame facts: conditions are looked at in the update phase, after input; every step whose
// condition holds is taken in that one update, so a state set in a routine shows in the
// next frame's update.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class StepTitle : public Component {
 public:
  enum class When { Start, Active, Inactive, Pressable, Pressed, InPlace };
  struct Step {
    When when = When::Start;
    Ref<Object> object;  // what the condition looks at (none for "start")
    Vec3 at{0, 0, 0};    // "inplace": the local position, world units
    std::string text;    // what the labels read once the step is taken
  };
  /// How near `at` an object counts as in place, world units: a move that restarts every
  /// frame closes in on its end point without reaching it exactly.
  static constexpr float kInPlace = 0.02f;

  std::vector<Ref<Object>> labels;  // objects with a text label, retitled at each step
  std::vector<Step> steps;

  void Update() override;

  /// How many steps have been taken (0: the labels still read their own texts).
  size_t taken() const { return taken_; }
  /// Whether a step's condition holds now, whatever the steps before it.
  static bool holds(const Step& step);

  static void Describe(TypeBuilder<StepTitle>& t);

 private:
  void retitle(const std::string& text);

  size_t taken_ = 0;
};

}  // namespace fb
