#include "flow/get_name.hpp"

#include "flow/game_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void GetName::OnPointerDown() {
  GameManager::Instance().clickName = object().name();
  Log::debug(object().name() + "-");
}

FB_REGISTER_COMPONENT(GetName)

}  // namespace fb
