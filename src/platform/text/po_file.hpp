#pragma once
// Reading a gettext PO file, the format translators' tools (Poedit, Weblate, msgmerge)
// read and write. The game's msgids are the English texts themselves, so scene files stay
// readable and English needs no table. What is read: comments, msgctxt (kept out of the
// key: the game has no two texts that need it), msgid and msgstr with continued strings
// and the C escapes \n \t \" \\. An entry marked "#, fuzzy" is a translator's unchecked
// guess and is skipped, as gettext does; so is an empty msgstr (untranslated) and the
// header (msgid ""). Plural forms are refused: the game's texts avoid them.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

using TextTable = std::map<std::string, std::string, std::less<>>;  // msgid -> msgstr

/// The translated entries of a PO file's text (with keepUntranslated, also those with an
/// empty msgstr: a template's msgids), or nullopt with error set to "<file>:<line>: <reason>".
std::optional<TextTable> parsePo(std::string_view text, const std::string& file, std::string& error,
                                 bool keepUntranslated = false);

}  // namespace fb
