/*
 * Looks up texts by their English wording in the one table held for the current language.
 * use(index) reads that table through loadFile() and parsePo(), then replaces index and table
 * together; an empty table makes every lookup fall back to English.
 */
#include "platform/text/translations.hpp"

#include <fstream>
#include <sstream>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"

namespace fb {
namespace {

constexpr std::string_view kNumber = "{n}";
// Tables are a few kilobytes; a file this large is not one.
constexpr std::uintmax_t kMaxTableBytes = 1 << 20;

}  // namespace

Translations& Translations::get() {
  static Translations instance;
  return instance;
}

std::optional<TextTable> Translations::load(const Language& language, std::string& error) {
  return loadFile(std::string("lang/") + language.code + ".po", error);
}

std::optional<TextTable> Translations::loadFile(const std::string& file, std::string& error, bool keepUntranslated) {
  const auto path = Assets::get().file(file);
  if (!path) {
    error = file + ": no such table";
    return std::nullopt;
  }
  std::error_code ec;
  // file_size() runs before ec is tested, so a failed query is refused along with a file over the
  // limit.
  if (std::filesystem::file_size(*path, ec) > kMaxTableBytes || ec) {
    error = file + ": cannot be read or larger than 1 MiB";
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return parsePo(text.str(), file, error, keepUntranslated);
}

void Translations::use(int index) {
  if (index < 0 || index >= static_cast<int>(Languages::all().size())) index = Languages::kEnglish;
  TextTable table;
  if (index != Languages::kEnglish) {
    std::string error;
    auto loaded = load(Languages::all()[index], error);
    if (loaded) {
      table = std::move(*loaded);
    } else {
      // The chosen index is still used below, so current() reports this language even with an
      // empty table.
      Log::error(error + "; its texts are shown in English");
    }
  }
  use(index, std::move(table));
}

// index is stored unchecked and must be valid for Languages::all(), which language() indexes with
// it.
void Translations::use(int index, TextTable table) {
  current_ = index;
  table_ = std::move(table);
}

// The reference points into the table or at english itself, so it must not outlive the next use()
// or the argument.
const std::string& Translations::text(const std::string& english) const {
  if (auto it = table_.find(english); it != table_.end()) return it->second;
  return english;
}

std::string Translations::text(const std::string& english, int number) const {
  return withNumber(text(english), number);
}

std::string Translations::withNumber(std::string text, int number) {
  for (size_t at = text.find(kNumber); at != std::string::npos; at = text.find(kNumber, at)) {
    const std::string digits = std::to_string(number);
    text.replace(at, kNumber.size(), digits);
    // Continues behind the digits: "best {n}" with 12 is replaced at 5 and searched again from 7.
    at += digits.size();
  }
  return text;
}

}  // namespace fb
