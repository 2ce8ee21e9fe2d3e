#pragma once
// The art check of --check-content: a sprite the player must see or press lies fully
// inside the camera's 9:16 area (x within +-2.8125, y within +-5 world units; other window
// shapes show that same area in their middle, with only the backdrop around it). Checked
// at the pose the scene file gives (its rest pose), for sprites on pressable objects (a
// collider or a button) and on objects a component field refers to. A sprite wholly
// outside the area is parked off screen on purpose (it slides in later, or waits there as
// a hidden panel) and a backdrop that spans the whole view one way may bleed past it;
// neither is reported. Any other sprite that crosses an edge is cut off, and is.
#include <string>
#include <vector>

#include "platform/core/scene_loader.hpp"

namespace fb {

/// One line per sprite that crosses the edge of the view: file, object path, bounds.
std::vector<std::string> artBoundsProblems(const LoadResult& scene);

/// The backdrop check of --check-content. Wider and taller windows than 9:16 show the
/// scene's backdrop (objects marked "backdrop") around the view, so every scene needs one
/// whose picture fills the view, and a backdrop picture that reaches an edge of the view
/// must go on to the edge of the widest and tallest windows the game fills: a 16:9 window
/// (x within +-8.89 world units) and a 9:21 one (y within +-6.56). Checked at rest pose.
std::vector<std::string> backdropProblems(const LoadResult& scene);

}  // namespace fb
