#pragma once
// Scenario checks that compare screenshots of one frame, taken with a part of the scene
// switched off in between (`set active`, `set drawn`): the pixels in which two shots
// differ are what that part draws.
//   expect drawn-within SHOT.png WITHOUT_A.png WITHOUT_B.png
//                          every pixel A draws lies inside the box round the pixels B
//                          draws (a drink inside its glass)
//   expect drawn-width-ratio SHOT.png WITHOUT.png THEN.png THEN_WITHOUT.png MIN
//                          what the first pair shows drawn is at least MIN times as wide
//                          as what the second pair shows (the drink's width after a sip
//                          against before it)
// Every file is a screenshot under --screenshots DIR, all of one size.
#include <string>
#include <vector>

namespace fb {

/// Runs one of the checks above; throws ScriptError when it fails.
void expectShots(const std::vector<std::string>& words, const std::string& screenshotDir);

}  // namespace fb
