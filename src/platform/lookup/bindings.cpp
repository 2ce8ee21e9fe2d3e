/*
 * Walks the current scene, then the survivors if nothing matched, and ends each walk at the first
 * hit.
 */
#include "platform/lookup/bindings.hpp"

#include "platform/core/scene_manager.hpp"
#include "platform/input/button.hpp"

namespace fb {

Object* findBoundButton(const std::string& operation, const std::string* arg) {
  Object* found = nullptr;
  auto search = [&](Object& o) {
    const Button* b = o.get<Button>();
    if (b && b->operation == operation && b->isActiveAndEnabled()) {
      // A string argument may be shown quoted, so an arg of go matches both go and "go".
      if (!arg || showArg(b->arg) == *arg || showArg(b->arg) == "\"" + *arg + "\"") found = &o;
    }
    return found == nullptr;
  };
  auto& scenes = SceneManager::get();
  if (Scene* s = scenes.currentOrNull()) s->visit(search);
  if (!found) scenes.survivors().visit(search);
  return found;
}

}  // namespace fb
