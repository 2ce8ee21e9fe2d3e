/*
 * Registers a component that adds no fields or operations.
 */
#include "flow/player_manager.hpp"

#include "platform/core/registry.hpp"

namespace fb {

FB_REGISTER_COMPONENT(PlayerManager)

}  // namespace fb
