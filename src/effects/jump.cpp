/*
 * Starts one delayed tween that carries the object to a fixed world position in hops, or puts it
 * there at once under reduced motion.
 */
#include "effects/jump.hpp"

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/services/player_settings.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {

void Jump::Start() {
  // Calm motion: the object simply is where the jump would have taken it.
  if (PlayerSettings::on(Choice::ReducedMotion)) {
    // Delay and time play no part here: the object is at its end from Start on.
    object().setPosition({jumpx, jumpy, jumpz});
    return;
  }
  tweens::jump(object(), {jumpx, jumpy, jumpz}, static_cast<float>(jumppower), No_ofJumps, time, false)
      .delay(static_cast<float>(Delay));
}

void Jump::Describe(TypeBuilder<Jump>& t) {
  t.field("jumpx", &Jump::jumpx)
      .field("jumpy", &Jump::jumpy)
      .field("jumpz", &Jump::jumpz)
      .field("jumppower", &Jump::jumppower)
      .field("No_ofJumps", &Jump::No_ofJumps)
      .field("Delay", &Jump::Delay)
      .field("time", &Jump::time);
}

FB_REGISTER_COMPONENT(Jump)

}  // namespace fb
