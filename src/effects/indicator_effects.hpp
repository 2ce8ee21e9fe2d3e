#pragma once
// IndicatorEffects: when it starts (with its scene, or in the start phase after it was
// added at run time), bobs 0.2 world units down and back (argument-table move-to of the
// world position, ease-out sine, 0.3 s each way, ping-pong; the end has z 0 whatever the
// object's z) and swings about its start angle (see swing.hpp), both without end. With
// reduced motion on it keeps still (CalmLoop).
#include "effects/calm_loop.hpp"
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class IndicatorEffects : public Component {
 public:
  float rotationvalue = 0;  // half-width of the swing, degrees
  float time = 0.5f;        // seconds of one swing from one side to the other

  void Start() override;

  static void Describe(TypeBuilder<IndicatorEffects>& t);

 private:
  CalmLoop calm_;
};

}  // namespace fb
