#pragma once
// Parses JSON text with a bound on nesting, checked before the parser runs: a file of a
// million '[' must not reach the parser (nor anything that walks the result recursively).
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fb {

/// The parsed value, or nullopt with error set: nested deeper than maxDepth (naming the
/// line), not valid JSON, or a number the parser cannot hold (1e400).
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, int maxDepth, std::string& error);

/// How deep arrays and objects nest in text (outside strings); stops counting past limit.
/// line is set to the line where the limit was crossed.
int jsonNesting(std::string_view text, int limit, int& line);

}  // namespace fb
