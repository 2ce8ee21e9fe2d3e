#pragma once
// Direct loads by index in the game's scene order (no hand-off, no loading screen).
namespace fb {

/// Asks for an immediate load of the scene one before the current one in the scene
/// order. The first scene (and a scene outside the order) has none: nothing is loaded
/// and false is returned.
bool loadPreviousScene();
/// Asks for an immediate load of the current scene again, by its index.
bool reloadCurrentScene();

}  // namespace fb
