/*
 * Turns PO text into a table from msgid to msgstr, one line at a time. parsePo cuts the text at
 * newlines and feeds a Reader, which gathers one entry and keeps in field_ which of its strings a
 * continuation line extends. finish() checks the gathered entry, stores it if it qualifies and
 * clears the state for the next one. The first error ends the parse, and the entries read so far
 * are dropped.
 */
#include "platform/text/po_file.hpp"

#include <vector>

namespace fb {
namespace {

enum class Field { None, Context, Id, Str };

// hasId and hasStr are kept apart from the strings because an empty text is valid: msgid "" is the
// header and msgstr "" an untranslated entry.
struct Entry {
  std::string context, id, str;
  bool fuzzy = false;
  bool hasId = false, hasStr = false;
  int line = 0;  // where its msgid is
};

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A C-quoted string that fills the rest of the line; false with why set otherwise.
bool unquote(std::string_view s, std::string& out, std::string& why) {
  // Text is appended to out, not assigned, so continued strings join up; a failure can leave part
  // of the text there.
  s = trim(s);
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') {
    why = "expected a text in double quotes";
    return false;
  }
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      why = "a double quote inside a text must be written \\\"";
      return false;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // In "ab\" the backslash is at index 3 of 5 characters, so the quote it escapes is the last
    // one and nothing is left to close the text.
    if (i + 2 >= s.size()) {
      why = "the text has no closing double quote (its last one is escaped)";
      return false;
    }
    switch (s[++i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        why = std::string("unknown escape \\") + s[i];
        return false;
    }
  }
  return true;
}

class Reader {
 public:
  Reader(const std::string& file, std::string& error, bool keepUntranslated)
      : file_(file), error_(error), keepUntranslated_(keepUntranslated) {}

  bool line(std::string_view text, int number) {
    line_ = number;
    text = trim(text);
    if (text.empty()) return finish();
    if (text.starts_with("#")) {
      if (text.starts_with("#,") && text.find("fuzzy") != std::string_view::npos) {
        // The previous entry is closed first, since finish() resets the fuzzy flag along with the
        // rest.
        if (!finish()) return false;
        entry_.fuzzy = true;
      }
      return true;
    }
    if (text.starts_with("\"")) return append(text);
    // This test must come before the one for msgid, which is also a prefix of msgid_plural.
    if (text.starts_with("msgid_plural") || text.starts_with("msgstr[")) {
      return fail("plural forms are not supported: write the text so it needs none");
    }
    if (text.starts_with("msgctxt")) return start(Field::Context, text.substr(7));
    if (text.starts_with("msgid")) return start(Field::Id, text.substr(5));
    if (text.starts_with("msgstr")) return start(Field::Str, text.substr(6));
    return fail("expected msgctxt, msgid, msgstr, a quoted text or a # comment");
  }

  bool finish() {
    if (entry_.hasId && !entry_.hasStr)
      return fail("the msgid of line " + std::to_string(entry_.line) + " has no msgstr");
    if (entry_.hasId && !entry_.fuzzy && !entry_.id.empty() && (keepUntranslated_ || !entry_.str.empty())) {
      // The context is not part of the key, so one msgid under two contexts counts as a duplicate.
      // Skipped entries do not reach this check.
      if (!table_.emplace(entry_.id, entry_.str).second) {
        // The entry may end several lines later, so the error is moved back to its msgid.
        line_ = entry_.line;
        return fail("msgid \"" + entry_.id + "\" is translated twice");
      }
    }
    entry_ = {};
    field_ = Field::None;
    return true;
  }

  // Moves the table out of the reader, so call it once, after the last finish().
  TextTable take() { return std::move(table_); }

 private:
  bool start(Field field, std::string_view rest) {
    // A new entry may follow the last one's msgstr without a blank line.
    if (field != Field::Str && entry_.hasStr && !finish()) return false;
    if (field == Field::Id && entry_.hasId) return fail("a second msgid in one entry");
    if (field == Field::Str && !entry_.hasId) return fail("msgstr without a msgid before it");
    if (field == Field::Str && entry_.hasStr) return fail("a second msgstr in one entry");
    field_ = field;
    if (field == Field::Id) {
      entry_.hasId = true;
      entry_.line = line_;
    }
    if (field == Field::Str) entry_.hasStr = true;
    // Refuses a keyword run together with what follows, such as msgidx or msgid"a".
    if (rest.empty() || (rest.front() != ' ' && rest.front() != '\t')) {
      return fail("expected a space and a text in double quotes after the keyword");
    }
    return append(rest);
  }

  bool append(std::string_view quoted) {
    std::string* target = field_ == Field::Context ? &entry_.context
                          : field_ == Field::Id    ? &entry_.id
                          : field_ == Field::Str   ? &entry_.str
                                                   : nullptr;
    if (!target) return fail("a quoted text outside msgctxt, msgid or msgstr");
    std::string why;
    if (!unquote(quoted, *target, why)) return fail(why);
    return true;
  }

  bool fail(const std::string& why) {
    error_ = file_ + ":" + std::to_string(line_) + ": " + why;
    return false;
  }

  const std::string& file_;
  std::string& error_;
  TextTable table_;
  Entry entry_;
  Field field_ = Field::None;
  int line_ = 0;
  bool keepUntranslated_;
};

}  // namespace

std::optional<TextTable> parsePo(std::string_view text, const std::string& file, std::string& error,
                                 bool keepUntranslated) {
  Reader reader(file, error, keepUntranslated);
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (!reader.line(text.substr(0, end), ++number)) return std::nullopt;
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  // The text need not end in a blank line, so the last entry may still be pending here.
  if (!reader.finish()) return std::nullopt;
  return reader.take();
}

}  // namespace fb
