#pragma once
// Measuring texts in the game's fonts without drawing them, for --check-content: how wide
// a text is and which of its characters its font lacks (a character a font lacks would be
// drawn as an empty box). Works without a window.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

namespace fb {

class TextMeasure {
 public:
  TextMeasure() = default;
  ~TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  /// The width of the text's longest line over the letter size (a text of letter height h
  /// is widthPerSize * h wide), in fontFile (under assets/); negative with problem set when
  /// the font cannot be opened.
  float widthPerSize(const std::string& text, const char* fontFile, std::string& problem);
  /// The characters of the UTF-8 text that fontFile has no glyph for, each once, in order
  /// ("\n" needs none); empty also when the font cannot be opened (widthPerSize says so).
  std::vector<char32_t> missingGlyphs(const std::string& text, const char* fontFile);

  /// The width in pixels of the longest line of text in font (lines split at "\n").
  static int widestLine(TTF_Font* font, const std::string& text);
  /// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
  static std::vector<char32_t> codePoints(const std::string& text);
  /// "U+30D5" for a code point.
  static std::string name(char32_t c);

 private:
  TTF_Font* font(const char* fontFile, std::string& problem);
  std::map<std::string, TTF_Font*> fonts_;
};

}  // namespace fb
