#pragma once
// PlayerManager: carried by scenes, with no behaviour of its own.
#include "platform/core/component.hpp"

namespace fb {

class PlayerManager : public Component {};

}  // namespace fb
