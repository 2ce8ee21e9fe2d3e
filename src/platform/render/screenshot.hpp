#pragma once
// Screenshots of the current frame, drawn by the same render code as the window onto a
// software surface: no display needed.
#include <string>

namespace fb {

/// Draws the current scene into a 540x960 PNG at path. False and error on failure.
bool saveScreenshot(const std::string& path, std::string& error);

}  // namespace fb
