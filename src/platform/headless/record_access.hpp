#pragma once
// Lets scenarios read and write the game record by field name without the engine knowing
// the game's types. The game installs one at start-up.
#include <optional>
#include <string>
#include <string_view>

namespace fb {

class RecordAccess {
 public:
  virtual ~RecordAccess() = default;
  /// The field shown as scenarios compare it (ints in decimal, bools true/false, texts as
  /// they are, an absent text ""); nullopt for an unknown field.
  virtual std::optional<std::string> read(std::string_view field) const = 0;
  /// Writes a field from its text form; false for an unknown field or a bad value.
  virtual bool write(std::string_view field, std::string_view value) = 0;

  static void install(RecordAccess* access);
  static RecordAccess* installed();
};

}  // namespace fb
