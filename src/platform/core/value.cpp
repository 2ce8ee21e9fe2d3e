/*
 * Turns a by-name argument into readable text through a visitor with one overload per alternative;
 * texts gain quotes, so the text "5" and the integer 5 read differently.
 */
#include "platform/core/value.hpp"

#include "platform/core/field_traits.hpp"
#include "platform/core/object.hpp"

namespace fb {

std::string showArg(const Arg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "(none)"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return showFloat(f); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(Object* o) const { return o ? o->name() : "(no object)"; }
  };
  return std::visit(Visitor{}, arg);
}

}  // namespace fb
