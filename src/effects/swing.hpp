#pragma once
// The swing that IndicatorEffects and Rotstion share: turn the object at once by
// -halfWidth degrees in its own axes, then an argument-table rotate-to of z to +halfWidth
// over `seconds`, linear, ping-pong without end. For an object that starts at angle 0 it
// swings between -halfWidth and +halfWidth, `seconds` each way.
#include "platform/argtween/arg_tween.hpp"

namespace fb {

class Object;

ArgTween startSwing(Object& object, float halfWidth, float seconds);

}  // namespace fb
