#pragma once
// The content rule the glass, decoration and final scenes share: the scene component sits
// on a root object whose children 1 to 5 are the five glasses (glass_num is used as that
// child index), each with the layers its scene dresses; and the pattern and decoration
// sprite lists hold the same pictures in the same order in all three scenes, since a
// choice is stored as an index into them. --check-content runs it over the read scenes.
#include <string>
#include <vector>

#include "platform/core/scene_loader.hpp"

namespace fb {

/// Errors in the layout of the read scenes (those without a glass, decoration or final
/// component are skipped), each naming the file, the object path and what is wrong.
std::vector<std::string> checkGlassLayout(const std::vector<LoadResult>& scenes);

}  // namespace fb
