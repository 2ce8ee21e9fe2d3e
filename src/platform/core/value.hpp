#pragma once
// Arguments of operations called by name (button bindings, invokes, scenario taps).
#include <string>
#include <variant>

namespace fb {

class Object;

/// No argument, an integer, a float, a text, or an object.
using Arg = std::variant<std::monostate, int, float, std::string, Object*>;

/// Shows an argument the way log lines and scenario errors print it.
std::string showArg(const Arg& arg);

}  // namespace fb
