#include "platform/headless/script.hpp"

#include <sstream>

namespace fb {
namespace {

// Editors on some systems start a UTF-8 file with these three bytes; they are not a command.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Splits one line into words; returns why it cannot be split, or empty.
std::string splitWords(const std::string& line, std::vector<std::string>& words, std::string& text) {
  std::string word;
  bool inQuote = false, haveWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (inQuote) {
      if (c == '"') {
        inQuote = false;
      } else {
        word += c;
      }
      continue;
    }
    // A comment starts at a word's start; inside a word '#' is a child index (menu#3).
    if (c == '#' && !haveWord) {
      text = line.substr(0, i);
      break;
    }
    if (c == '"') {
      inQuote = true;
      haveWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (haveWord) words.push_back(word);
      word.clear();
      haveWord = false;
    } else {
      word += c;
      haveWord = true;
    }
  }
  if (inQuote) return "unclosed quote";
  if (haveWord) words.push_back(word);
  return {};
}

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Replaces each $NAME of word by its value; returns why it cannot, or empty.
std::string substitute(std::string& word, const ScriptDefines& defines) {
  std::string out;
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '$') {
      out += word[i];
      continue;
    }
    size_t end = i + 1;
    while (end < word.size() && isNameChar(word[end])) ++end;
    const std::string_view name(word.data() + i + 1, end - i - 1);
    const auto it = defines.find(name);
    if (it == defines.end()) {
      return name.empty() ? "a $ with no name after it" : "$" + std::string(name) + " is not defined (--define " +
                                                               std::string(name) + "=VALUE)";
    }
    out += it->second;
    i = end - 1;
  }
  word = std::move(out);
  return {};
}

}  // namespace

std::string echoedText(std::string_view text) {
  if (text.size() <= kEchoedBytes) return std::string(text);
  return std::string(text.substr(0, kEchoedBytes)) + "...";
}

bool parseScript(const std::string& source, std::vector<ScriptLine>& out, std::string& error,
                 const ScriptDefines& defines) {
  std::string_view body = source;
  if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
  std::istringstream in{std::string(body)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    ScriptLine l;
    l.number = number;
    l.text = line;
    // A NUL would end a word early wherever the text is handed on as a C string.
    if (const size_t nul = line.find('\0'); nul != std::string::npos) {
      error = "line " + std::to_string(number) + ": a NUL byte at column " + std::to_string(nul + 1) +
              " (a script is text)";
      return false;
    }
    if (std::string why = splitWords(line, l.words, l.text); !why.empty()) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    for (std::string& word : l.words) {
      if (std::string why = substitute(word, defines); !why.empty()) {
        error = "line " + std::to_string(number) + ": " + why;
        return false;
      }
    }
    while (!l.text.empty() && (l.text.back() == ' ' || l.text.back() == '\t' || l.text.back() == '\r'))
      l.text.pop_back();
    if (!l.words.empty()) out.push_back(std::move(l));
  }
  return true;
}

}  // namespace fb
