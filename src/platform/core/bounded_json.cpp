/*
 * Guards the JSON parser with a cheap scan of the brackets, then turns whatever the parser throws
 * into error text, so callers see a value or a message.
 */
#include "platform/core/bounded_json.hpp"

namespace fb {

// With limit 1, "[[1]]" stops at the second '[' and returns 2, one past the limit. The line is
// written only in that case.
int jsonNesting(std::string_view text, int limit, int& line) {
  int depth = 0, deepest = 0;
  int at = 1;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (c == '\n') ++at;
    if (inString) {
      // The character after a backslash is skipped, so \" does not end the string and brackets
      // after it stay uncounted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > limit) {
        line = at;
        return deepest;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, int maxDepth, std::string& error) {
  int line = 0;
  if (jsonNesting(text, maxDepth, line) > maxDepth) {
    error = "nested deeper than " + std::to_string(maxDepth) + " levels (line " + std::to_string(line) + ")";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // parse_error for bad syntax, out_of_range for numbers past double (1e400)
    error = std::string("not valid JSON (") + e.what() + ")";
    return std::nullopt;
  }
}

}  // namespace fb
