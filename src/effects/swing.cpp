#include "effects/swing.hpp"

#include "platform/argtween/argtweens.hpp"
#include "platform/core/object.hpp"

namespace fb {

ArgTween startSwing(Object& object, float halfWidth, float seconds) {
  // About z a turn in the object's own axes and in its parent's is the same angle change.
  object.setLocalRotation(object.localRotation() - halfWidth);
  // Ease and loop go by name, as the content writes them.
  return argtweens::rotateTo(object,
                             {{"z", halfWidth}, {"time", seconds}, {"looptype", "pingpong"}, {"easetype", "linear"}});
}

}  // namespace fb
