#pragma once
// The texts of the language in use. Labels hold their English text (the msgid of the
// tables in assets/lang/<code>.po) and are drawn through text(), so switching the language
// redraws every label at once. A text a table lacks is shown in English, never empty.
// Counted texts carry the number as "{n}" ("best {n}"), replaced after the lookup.
#include <string>
#include <string_view>

#include "platform/text/language.hpp"
#include "platform/text/po_file.hpp"

namespace fb {

class Translations {
 public:
  static Translations& get();

  /// Switches to the language at index (of Languages::all()), reading its table from
  /// assets/lang/<code>.po; a table that cannot be read is logged once and English is used
  /// for its texts. English needs no table.
  void use(int index);
  /// Switches to a table given directly (tests).
  void use(int index, TextTable table);
  int current() const { return current_; }
  const Language& language() const { return Languages::all()[current_]; }

  /// The text in the current language, or english itself when the table lacks it.
  const std::string& text(const std::string& english) const;
  /// text(english) with "{n}" replaced by number.
  std::string text(const std::string& english, int number) const;

  /// Reads assets/lang/<code>.po; nullopt with error naming the file and line.
  static std::optional<TextTable> load(const Language& language, std::string& error);
  /// Reads a PO file under assets/ ("lang/fruitblend.pot", the template, with
  /// keepUntranslated); nullopt with error naming the file and line.
  static std::optional<TextTable> loadFile(const std::string& file, std::string& error, bool keepUntranslated = false);
  static constexpr const char* kTemplateFile = "lang/fruitblend.pot";
  /// "{n}" in text replaced by number.
  static std::string withNumber(std::string text, int number);

 private:
  int current_ = Languages::kEnglish;
  TextTable table_;
};

}  // namespace fb
