#pragma once
// HideOnFirstPress: a hint shown until the player's first press. While its object is
// active, the first frame in which the primary pointer goes down switches the object off
// for good: a press on `target` (or on one of its children) when a target is named, any
// press not taken by a shown modal panel otherwise.
//
// With keepOnReload, a scene that replaces itself (the minigame's next board) finds the
// hint already gone: the leaving copy's destruction and the arriving copy's wake happen in
// the one scene change, so the dismissal is handed over only within that frame. Leaving
// for any other scene and coming back later shows the hint again.
//
// Frame facts: the press is read in the update phase of its frame, after the input phase
// delivered it to the pressed object, so the object's own press handler (a drag starting)
// runs in the same frame the hint goes.
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class HideOnFirstPress : public Component {
 public:
  Ref<Object> target;         // the object whose press ends the hint; none: any press
  bool keepOnReload = false;  // a reload of the same scene keeps the hint gone

  /// Hides the object at once when the copy it replaces was dismissed (keepOnReload).
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  /// Whether the hint has gone in this scene (or was gone in the copy it replaced).
  bool dismissed() const { return dismissed_; }

  static void Describe(TypeBuilder<HideOnFirstPress>& t);

 private:
  bool pressCounts() const;
  void dismiss();

  bool dismissed_ = false;
  std::string key_;  // "scene/object", the name the dismissal is handed over under
};

}  // namespace fb
