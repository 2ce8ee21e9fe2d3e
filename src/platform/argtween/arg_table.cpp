/*
 * Holds arguments as a flat list with each key spelled as the caller wrote it; case is folded only
 * while comparing, so set scans every entry until one matches and otherwise appends.
 */
#include "platform/argtween/arg_table.hpp"

#include <cctype>

namespace fb {

std::string lowerKey(std::string_view key) {
  std::string out(key);
  // The unsigned char cast is needed because tolower is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

ArgTable::ArgTable(std::initializer_list<std::pair<std::string_view, ArgValue>> entries) {
  entries_.reserve(entries.size());
  for (const auto& [key, value] : entries) entries_.push_back(Entry{std::string(key), value});
}

ArgTable& ArgTable::set(std::string_view key, ArgValue value) {
  const std::string lower = lowerKey(key);
  for (auto& e : entries_) {
    if (lowerKey(e.key) == lower) {
      e.value = std::move(value);
      return *this;
    }
  }
  entries_.push_back(Entry{std::string(key), std::move(value)});
  return *this;
}

}  // namespace fb
