#pragma once
// ArgValue: one value of an argument table: a number, a vector, a bool, a name, or an
// ease or loop kind given as itself.
#include <string>
#include <string_view>
#include <variant>

#include "platform/argtween/arg_kinds.hpp"
#include "platform/core/math.hpp"

namespace fb {

class ArgValue {
 public:
  enum class Type : uint8_t { Number, Vector, Bool, Name, Ease, Loop };

  ArgValue(float v) : v_(v) {}                                // NOLINT: implicit so tables read like the content
  ArgValue(double v) : v_(static_cast<float>(v)) {}           // NOLINT
  ArgValue(int v) : v_(static_cast<float>(v)) {}              // NOLINT: whole seconds, ...
  ArgValue(bool v) : v_(v) {}                                 // NOLINT
  ArgValue(Vec3 v) : v_(v) {}                                 // NOLINT
  ArgValue(const char* name) : v_(std::string(name)) {}       // NOLINT
  ArgValue(std::string name) : v_(std::move(name)) {}         // NOLINT
  ArgValue(std::string_view name) : v_(std::string(name)) {}  // NOLINT
  ArgValue(ArgEase v) : v_(v) {}                              // NOLINT
  ArgValue(ArgLoop v) : v_(v) {}                              // NOLINT

  Type type() const { return static_cast<Type>(v_.index()); }
  /// The value, when it has that type; nullptr otherwise.
  const float* number() const { return std::get_if<float>(&v_); }
  const Vec3* vector() const { return std::get_if<Vec3>(&v_); }
  const bool* flag() const { return std::get_if<bool>(&v_); }
  const std::string* name() const { return std::get_if<std::string>(&v_); }
  const ArgEase* ease() const { return std::get_if<ArgEase>(&v_); }
  const ArgLoop* loop() const { return std::get_if<ArgLoop>(&v_); }

  /// "a number", "a vector", ... for error lines.
  static std::string_view describe(Type type);

 private:
  // Order matches Type.
  std::variant<float, Vec3, bool, std::string, ArgEase, ArgLoop> v_;
};

}  // namespace fb
