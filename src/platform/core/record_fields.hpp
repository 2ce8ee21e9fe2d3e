#pragma once
// RecordFields: the fields of a game-wide record (one instance that outlives scenes), by
// name, read and written as text. The record declares them once, next to itself, the way a
// component declares its scene-file fields:
//
//   void GameManager::Describe(RecordBuilder<GameManager>& r) {
//     r.field("topping", &GameManager::topping).field("name", &GameManager::name);
//   }
//
// and the app installs the description at start-up; scenario scripts ("set record",
// "expect record") reach the record only through it, so the engine never sees its type.
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_traits.hpp"
#include "platform/core/math.hpp"

namespace fb {

/// How a field's value is shown and read back: ints in decimal, bools true/false, texts as
/// they are (an absent text is ""), vectors as "x y".
template <class M>
struct RecordText;

template <>
struct RecordText<int32_t> {
  static std::string show(int32_t m) { return std::to_string(m); }
  static bool read(std::string_view text, int32_t& m) {
    int32_t v = 0;  // a text with trailing junk leaves the field as it was
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size()) return false;
    m = v;
    return true;
  }
};

template <>
struct RecordText<bool> {
  static std::string show(bool m) { return m ? "true" : "false"; }
  static bool read(std::string_view text, bool& m) {
    if (text != "true" && text != "false") return false;
    m = text == "true";
    return true;
  }
};

template <>
struct RecordText<std::optional<std::string>> {
  static std::string show(const std::optional<std::string>& m) { return m.value_or(""); }
  static bool read(std::string_view text, std::optional<std::string>& m) {
    m = std::string(text);
    return true;
  }
};

template <>
struct RecordText<Vec2> {
  static std::string show(Vec2 m) { return showFloat(m.x) + " " + showFloat(m.y); }
  static bool read(std::string_view text, Vec2& m);
};

struct RecordField {
  std::string name;
  std::function<std::string()> show;
  std::function<bool(std::string_view)> read;  // false when the text does not fit the field
};

class RecordFields {
 public:
  /// The field's value as text; nullopt for an unknown field.
  std::optional<std::string> show(std::string_view field) const;
  /// Sets a field from its text form; false for an unknown field or a value that does not fit.
  bool read(std::string_view field, std::string_view text) const;
  const std::vector<RecordField>& fields() const { return fields_; }
  void add(RecordField f) { fields_.push_back(std::move(f)); }

  /// Describes T's fields with T::Describe over the record that instance() returns.
  template <class T>
  static RecordFields of(T& (*instance)());

  /// The description scripts use; nullptr (none installed) makes every field unknown.
  static void install(const RecordFields* fields);
  static const RecordFields* installed();

 private:
  const RecordField* find(std::string_view name) const;
  std::vector<RecordField> fields_;
};

template <class T>
class RecordBuilder {
 public:
  RecordBuilder(RecordFields& fields, T& (*instance)()) : fields_(fields), instance_(instance) {}

  /// A field reached by `name`; the record is looked up at each access, never kept.
  template <class M>
  RecordBuilder& field(const char* name, M T::*member) {
    auto instance = instance_;
    fields_.add({name, [instance, member] { return RecordText<M>::show(instance().*member); },
                 [instance, member](std::string_view text) { return RecordText<M>::read(text, instance().*member); }});
    return *this;
  }

 private:
  RecordFields& fields_;
  T& (*instance_)();
};

template <class T>
RecordFields RecordFields::of(T& (*instance)()) {
  RecordFields fields;
  RecordBuilder<T> builder(fields, instance);
  T::Describe(builder);
  return fields;
}

}  // namespace fb
