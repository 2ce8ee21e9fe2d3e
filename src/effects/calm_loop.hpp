#pragma once
// CalmLoop: how a looping decoration (a swing, a bob, a steady turn) answers the player's
// reduced motion. begin() notes the object's pose and starts the loop unless motion is
// calmed; from then on, turning reduced motion on stops the loop's tweens and puts the
// object back in that pose, and turning it off starts the loop again from there. The
// setting is read when the loop begins (its scene's start) and whenever it changes.
#include <functional>
#include <vector>

#include "platform/argtween/arg_tween.hpp"
#include "platform/core/math.hpp"

namespace fb {

class Object;

class CalmLoop {
 public:
  using Start = std::function<std::vector<ArgTween>(Object&)>;

  CalmLoop() = default;
  CalmLoop(const CalmLoop&) = delete;
  CalmLoop& operator=(const CalmLoop&) = delete;
  ~CalmLoop();

  void begin(Object& object, Start start);
  /// Whether the loop runs now (false while calmed).
  bool running() const { return !tweens_.empty(); }

 private:
  void follow(bool calm);

  Object* object_ = nullptr;  // the owner's object: it outlives the owner's member
  Start start_;
  std::vector<ArgTween> tweens_;
  Vec3 position_{0, 0, 0};  // world position at begin
  float rotation_ = 0;      // local angle at begin, degrees
  int token_ = 0;
};

}  // namespace fb
