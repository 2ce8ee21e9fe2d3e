#pragma once
// Scenario checks of the pictures the game saves (PhotoAlbum):
//   expect photo W H                        the last picture of this run is a PNG file of
//                                           W x H pixels (signature and header read back)
//   expect photo-matches FILE.png TARGET true|false
//                                           whether that picture and the screenshot FILE.png
//                                           (under --screenshots DIR) have the same colour
//                                           at TARGET's world position (an object or X Y)
#include <string>
#include <vector>

namespace fb {

/// Runs one of the two checks above; throws ScriptError when it fails.
void expectPhoto(const std::vector<std::string>& words, const std::string& screenshotDir);

}  // namespace fb
