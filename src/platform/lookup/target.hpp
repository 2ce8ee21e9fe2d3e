#pragma once
// Scenario targets: an exact object name or a path from the scene root; @Type (the object
// carrying the scene's component of that type); @Type.field (the object an object
// reference field of it holds); any of these followed by #i for child i, repeatable.
// Names are looked up among all objects of the current scene and the survivors, active
// or not, first in hierarchy order.
#include <stdexcept>
#include <string>
#include <string_view>

namespace fb {

class Object;
class Component;

/// A scenario command that cannot be carried out or whose expectation failed.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The object a target names, or nullptr.
Object* findTarget(std::string_view target);
/// Like findTarget, but throws ScriptError naming the target.
Object& requireTarget(std::string_view target);
/// The scene's component of a registered type (current scene, then survivors).
Component* findSceneComponent(std::string_view typeName);

}  // namespace fb
