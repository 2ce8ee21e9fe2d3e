// A game file including what the recipe layer may include: this must compile, so the
// failure of wrong_include.cpp is the layer's doing and not the probe's.
#include "effects/shake.hpp"
#include "flow/game_manager.hpp"
#include "platform/core/object.hpp"
#include "platform/tween/tweens.hpp"

int probe() { return 0; }
