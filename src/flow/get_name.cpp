/*
 * On pointer down, copies an object's name into the shared record's clickName and logs it.
 */
#include "flow/get_name.hpp"

#include "flow/game_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void GetName::OnPointerDown() {
  // nameOf wins when it is set; otherwise the object carrying this component gives the name.
  const std::string& name = nameOf ? nameOf->name() : object().name();
  GameManager::Instance().clickName = name;
  Log::debug(name + "-");
}

void GetName::Describe(TypeBuilder<GetName>& t) {
  t.field("nameOf", &GetName::nameOf);
}

FB_REGISTER_COMPONENT(GetName)

}  // namespace fb
