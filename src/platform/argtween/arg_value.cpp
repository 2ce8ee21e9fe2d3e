/*
 * Gives each value type a phrase with its article, ready to drop into an error line; a type
 * outside the enumerators falls through to a generic phrase.
 */
#include "platform/argtween/arg_value.hpp"

namespace fb {

std::string_view ArgValue::describe(Type type) {
  switch (type) {
    case Type::Number:
      return "a number";
    case Type::Vector:
      return "a vector";
    case Type::Bool:
      return "a bool";
    case Type::Name:
      return "a name";
    case Type::Ease:
      return "an ease kind";
    case Type::Loop:
      return "a loop kind";
  }
  return "a value";
}

}  // namespace fb
