#pragma once
// The text check of --check-content. Every text a player reads comes from the language
// tables (assets/lang/<code>.po, msgid the English text; lang/fruitblend.pot lists them
// all), so the check reports:
// - a table that cannot be read (file and line), and a template text a table lacks;
// - a label of a scene of the game's road (sceneOrder; the extra scenes are developer
//   galleries) whose text, or a text the game puts in it (a `text` field that names it in
//   `labels`, the label's `also` list), is in no table;
// - a text, in any language, still wider than its label's box at the floor size;
// - two labels of a scene that run into each other in a language but not in English (at
//   the rest pose; labels that overlap by design overlap in English too);
// - a character a language's font has no glyph for.
// Each line names the file, object, language and text.
#include <string>
#include <vector>

#include "platform/core/scene_loader.hpp"

namespace fb {

/// One line per problem of the tables and of the texts of the scenes (read with their
/// build index: a negative one is an extra scene).
std::vector<std::string> textProblems(const std::vector<LoadResult>& scenes);

}  // namespace fb
