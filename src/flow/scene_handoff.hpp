#pragma once
// The scene hand-off: the leaving scene writes the target's name into the game record and
// opens the loading screen, which opens the target 3.5 s later.
#include <string_view>

namespace fb {

enum class LoadMode { Immediate, Async };

/// Sets GameManager::name to target and loads "loading" as mode says.
void handOff(std::string_view target, LoadMode mode);

}  // namespace fb
