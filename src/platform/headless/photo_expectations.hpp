#pragma once
// Scenario checks of the pictures the game saves (PhotoAlbum):
//   expect photo W H                        the last picture of this run is a PNG file of
//                                           W x H pixels (signature and header read back)
//   expect photo-matches FILE.png TARGET true|false
//                                           whether that picture and the screenshot FILE.png
//                                           (under --screenshots DIR) have the same colour
//                                           at TARGET's world position (an object or X Y)
//   expect photo-band FILE.png|previous Y_TOP Y_BOTTOM true|false
//                                           whether every pixel of the rows from world y
//                                           Y_TOP down to Y_BOTTOM, across the 9:16 view, is
//                                           the same in that picture and the screenshot
//                                           FILE.png, or the picture saved before it
#include <string>
#include <vector>

namespace fb {

/// Runs one of the checks above; throws ScriptError when it fails.
void expectPhoto(const std::vector<std::string>& words, const std::string& screenshotDir);

}  // namespace fb
