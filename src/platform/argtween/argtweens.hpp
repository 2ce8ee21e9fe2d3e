#pragma once
// The argument-table tweens game code starts: a kind, an object and a table of named
// arguments (see arg_plan.hpp for every key; see arg_tween_system.hpp for timing and for
// tweens that overlap).
//
//   argtweens::moveTo(dialog, {{"x", 0}, {"time", 0.5f}, {"easetype", "easeOutBack"}});
//   argtweens::rotateTo(obj, {{"z", r}, {"time", t}, {"looptype", "pingpong"}, {"easetype", ArgEase::linear}});
//   argtweens::scaleTo(arrow, {{"x", 0.98f}, {"loopType", ArgLoop::pingPong}, {"speed", 0.1f}, {"easeType",
//   "linear"}});
//
// A bad table logs one line and returns an empty handle; nothing starts.
#include "platform/argtween/arg_table.hpp"
#include "platform/argtween/arg_tween.hpp"

namespace fb {

class Object;

namespace argtweens {

/// Turns the object's world (or, with "islocal", local) z angle to the absolute end angle.
ArgTween rotateTo(Object& object, const ArgTable& args);
/// Moves the object's world (or local) position to the end position.
ArgTween moveTo(Object& object, const ArgTable& args);
/// Scales the object's local scale to the end scale.
ArgTween scaleTo(Object& object, const ArgTable& args);

/// Pauses every argument-table tween of the object (not of its children).
int pause(const Object& object);
/// Resumes them; each continues from where it was paused.
int resume(const Object& object);
/// Removes the object's argument-table tweens, all of them or those of one kind.
int stop(const Object& object);
int stop(const Object& object, ArgTweenKind kind);

}  // namespace argtweens
}  // namespace fb
