#pragma once
// The scene hand-off: the leaving scene writes the target's name into the game record and
// opens the loading screen, which opens the target 3.5 s later.
#include <string_view>

namespace fb {

enum class LoadMode { Immediate, Async };

/// Sets GameManager::name to target and loads "loading" as mode says.
void handOff(std::string_view target, LoadMode mode);
/// Prepares "loading" while a scene that hands off is shown (unless another scene is being
/// prepared), so the hand-off enters a built loading screen whose pictures are made: its
/// backdrop is the largest raster of the road, too long for the frame that opens it.
void prepareHandOff();

}  // namespace fb
