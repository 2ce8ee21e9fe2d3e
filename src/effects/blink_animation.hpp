#pragma once
// BlinkAnimation: plays a list of sprites frame by frame.
//
// Forward play (waitforAnim, started when the scene starts): each frame is shown `time`
// seconds after the one before, the first `time` seconds after the play starts, on this
// object's own sprite; with `loop` a new play starts after the last frame, so one cycle
// lasts frames x time. Backward play (repeatAnimation): frames 13 down to 0 on the object
// named in the request, looked up anew for every frame, one every `time` seconds.
// Every play is a routine of its own; plays that overlap are not coordinated.
//
// A play that needs a frame the list does not have (a looping play of an empty list, a
// backward play of fewer than fourteen frames) or an object that is not there ends at
// that point with one "missing" log line; it never spins within a frame.
#include <string>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class BlinkAnimation : public Component {
 public:
  std::vector<Image> animArray;  // the frames, in playing order
  float time = 0.5f;             // seconds between two frames
  bool loop = false;             // whether a forward play starts again after its last frame

  void Start() override;
  /// Starts a backward play on the object named `name` and returns at once.
  void repeatAnimation(const std::string& name);

  static void Describe(TypeBuilder<BlinkAnimation>& t);

 private:
  /// Starts another forward play.
  void statCardAnimation();
  Routine waitforAnim();
  Routine repeatAnimation2(std::string name);
};

}  // namespace fb
