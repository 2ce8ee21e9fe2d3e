#pragma once
// Rotstion: when its scene starts, swings about its start angle without end (see
// swing.hpp); a rotationvalue of 0 keeps it still, and so does reduced motion (CalmLoop).
#include "effects/calm_loop.hpp"
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class Rotstion : public Component {
 public:
  float rotationvalue = 0;  // half-width of the swing, degrees
  float time = 0.5f;        // seconds of one swing from one side to the other

  void Start() override;

  static void Describe(TypeBuilder<Rotstion>& t);

 private:
  CalmLoop calm_;
};

}  // namespace fb
