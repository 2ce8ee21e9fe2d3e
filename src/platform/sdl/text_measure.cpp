/*
 * Measures text and looks for missing glyphs with fonts that are opened once each and closed with
 * the object. widthPerSize and missingGlyphs both go through font(), which also keeps a failed
 * open, as null, so the file is not tried twice. widestLine and codePoints hold no state, and
 * TextCache uses widestLine as well.
 */
#include "platform/sdl/text_measure.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/sdl/asset_check.hpp"

namespace fb {
namespace {

// The same size the text cache measures at, so both agree on every width.
constexpr int kMeasureSize = 64;
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

TextMeasure::~TextMeasure() {
  for (auto& [file, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
}

TTF_Font* TextMeasure::font(const char* fontFile, std::string& problem) {
  auto it = fonts_.find(fontFile);
  if (it == fonts_.end()) it = fonts_.emplace(fontFile, AssetCheck::openFont(kMeasureSize, problem, fontFile)).first;
  // A remembered failure does not reach openFont again, so the caller's empty problem gets a
  // general text here.
  if (!it->second && problem.empty()) problem = std::string(fontFile) + ": cannot be opened";
  return it->second;
}

float TextMeasure::widthPerSize(const std::string& text, const char* fontFile, std::string& problem) {
  TTF_Font* f = font(fontFile, problem);
  if (!f) return -1;
  return static_cast<float>(widestLine(f, text)) / kMeasureSize;
}

int TextMeasure::widestLine(TTF_Font* font, const std::string& text) {
  int widest = 0;
  // The last line has no '\n': find gives npos, which min turns into the text's size. For "a\nbc"
  // the lines are 0 to 1 and 2 to 4, then start is 5 and the loop ends.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0) widest = std::max(widest, w);
    start = end + 1;
  }
  return widest;
}

std::vector<char32_t> TextMeasure::missingGlyphs(const std::string& text, const char* fontFile) {
  std::string problem;
  TTF_Font* f = font(fontFile, problem);
  std::vector<char32_t> missing;
  if (!f) return missing;
  for (char32_t c : codePoints(text)) {
    if (c == '\n' || std::find(missing.begin(), missing.end(), c) != missing.end()) continue;
    // U+FFFD counts as missing even if the font has a glyph for it, because codePoints uses it for
    // broken bytes.
    if (c == kReplacement || !TTF_GlyphIsProvided32(f, c)) missing.push_back(c);
  }
  return missing;
}

std::vector<char32_t> TextMeasure::codePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask strips the length bits from the lead byte. For C3 A9, C3 & 1F is 3, and 3 << 6 | 29
    // gives E9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool broken = false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      broken = broken || (next >> 6) != 0x2;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(broken ? kReplacement : c);
    // After a broken sequence only one byte is skipped, so C3 41 yields U+FFFD and then still "A".
    i += broken ? 1 : length;
  }
  return out;
}

std::string TextMeasure::name(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

}  // namespace fb
