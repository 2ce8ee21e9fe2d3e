/*
 * Finds a record's fields by name and runs their stored text callbacks; an unknown name yields
 * nullopt or false. The installed description is a borrowed pointer, so it must outlive its use.
 */
#include "platform/core/record_fields.hpp"

#include <cstdlib>

namespace fb {
namespace {
const RecordFields* gInstalled = nullptr;
}

bool RecordText<Vec2>::read(std::string_view text, Vec2& m) {
  // strtof needs a terminating null, which a string_view does not promise.
  const std::string s(text);
  char* end = nullptr;
  const float x = std::strtof(s.c_str(), &end);
  if (end == s.c_str() || *end != ' ') return false;
  const char* rest = end + 1;
  const float y = std::strtof(rest, &end);
  // "1.5 2" is accepted, "1.5" and "1.5 2a" are not; m is written only after both numbers parse.
  if (end == rest || *end != '\0') return false;
  m = {x, y};
  return true;
}

const RecordField* RecordFields::find(std::string_view name) const {
  for (const auto& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

std::optional<std::string> RecordFields::show(std::string_view field) const {
  const RecordField* f = find(field);
  if (!f) return std::nullopt;
  return f->show();
}

bool RecordFields::read(std::string_view field, std::string_view text) const {
  const RecordField* f = find(field);
  return f && f->read(text);
}

void RecordFields::install(const RecordFields* fields) { gInstalled = fields; }
const RecordFields* RecordFields::installed() { return gInstalled; }

}  // namespace fb
