#include "platform/headless/script.hpp"

#include <sstream>

namespace fb {
namespace {

bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& text) {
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
  if (inQuote) return false;
  if (haveWord) words.push_back(word);
  return true;
}

}  // namespace

bool parseScript(const std::string& source, std::vector<ScriptLine>& out, std::string& error) {
  std::istringstream in(source);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    ScriptLine l;
    l.number = number;
    l.text = line;
    if (!splitWords(line, l.words, l.text)) {
      error = "line " + std::to_string(number) + ": unclosed quote";
      return false;
    }
    while (!l.text.empty() && (l.text.back() == ' ' || l.text.back() == '\t' || l.text.back() == '\r')) l.text.pop_back();
    if (!l.words.empty()) out.push_back(std::move(l));
  }
  return true;
}

}  // namespace fb
