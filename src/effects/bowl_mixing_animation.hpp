#pragma once
// BowlMixingAnimation: shows a list of sprites one after another on the object named
// NameOfSprite, one every waitInSeconds seconds (the first after one interval too), each
// with a short mirror flip (layerFlip: flipped from 0.5 s to 1 s after the frame). Once
// every frame has been shown, CompleteAnimation hands over from "bowl" to "bowl_1": the
// mixer sound ("s_mixer") stops, outObj leaves to world x -10, inObj comes in, "bowl"
// slides away and "bowl_1" slides to local x -1.7; when that slide ends (AddIndication)
// "bowl_1" gets a Drag and a ScaleBtnEffect, "mold" an IndicatorEffects, and "bowl" is
// scaled to nothing.
//
// States: ready (Flag true) -> running (StartAnimation) -> stopped (StopAnimation; Flag
// true again, counter kept) -> ... -> all frames shown (counterOfLimit == limit). The
// counter is reset only when the scene starts; within one scene the frames show once.
#include <string>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class BowlMixingAnimation : public Component {
 public:
  std::vector<Image> animArray;  // the frames, in showing order
  float waitInSeconds = 0;       // seconds between frames, and before the first
  std::string NameOfSprite;      // the object whose sprite shows the frames

  void Start() override;

  /// Starts showing frames, one per interval, and fades the frame object in over 0.5 s;
  /// does nothing while already running.
  void StartAnimation();
  /// Cancels the repetition; the frame counter keeps its value.
  void StopAnimation();
  /// One flip of the frame object, without a frame change.
  void ShakeLayer();
  /// Shows the next frame, if one is left, and starts its flip.
  void Animate();
  /// The hand-over; does nothing at all until every frame has been shown. moveDuration
  /// in seconds, the end point in world units.
  void CompleteAnimation(const std::string& outObj, const std::string& inObj, float inObjPosX, float inObjPosY,
                         float moveDuration);

  static void Describe(TypeBuilder<BowlMixingAnimation>& t);

 private:
  void AddIndication();
  Routine layerFlip();
  Object& frameObject() const;

  int limit = 0;           // the number of frames, taken when the scene starts
  bool Flag = false;       // true while the animation may be started
  int counterOfLimit = 0;  // frames shown so far; never lowered within a scene
};

}  // namespace fb
