/*
 * Checks the entering object's tag first, so the scene's glass component is looked up only for a
 * tagged object.
 */
#include "recipe/coll.hpp"

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "recipe/glass.hpp"

namespace fb {

void coll::OnTriggerEnter(Object& other) {
  if (other.tag() != "glass") return;
  scene().require<glass>().call_pour();
}

FB_REGISTER_COMPONENT(coll)

}  // namespace fb
