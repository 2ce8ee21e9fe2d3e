#pragma once
// The contrast check of --check-content. A label of the game's road is drawn over pictures
// that change under it (skies, tables, a spinning board), so every one carries an outline
// and its fill must stand out from that outline by 4.5:1, 3:1 from a letter size of 0.4
// (Contrast). Reported: a label without an outline, and one whose fill and outline are too
// close. A label drawn under another of the same text (its drop shadow) and a transparent
// one are decoration, not read, and not checked. Each line names file, object and field.
#include <string>
#include <vector>

#include "platform/core/scene_loader.hpp"

namespace fb {

/// One line per label of the scenes of the road (a non-negative build index) whose colours
/// cannot reach the contrast a text needs; a label of a shared prefab once.
std::vector<std::string> contrastProblems(const std::vector<LoadResult>& scenes);

}  // namespace fb
