#pragma once
// The manual page, fruitblend(6), in roff. Its synopsis and options come from the same
// tables as --help (app/options), so the two never disagree; the build writes it with
// `fruitblend --help-man` and installs it gzipped.
#include <string>
#include <string_view>

namespace fb {

std::string manualPage();

/// Text made safe for a roff line: hyphens become minus signs (\-), as options must be
/// typed, and a leading '.' or '\'' cannot start a request.
std::string roffEscaped(std::string_view text);

}  // namespace fb
