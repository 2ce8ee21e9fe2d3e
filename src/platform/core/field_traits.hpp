#pragma once
// How each kind of component field is read from a scene file, checked, shown and copied.
// Validation runs on the parsed file before any object exists; assignment runs while the
// scene is built and cannot fail.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/asset.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace fb {

class Object;
class Component;

/// What validation may ask about the scene being loaded.
class ValidateContext {
 public:
  virtual ~ValidateContext() = default;
  /// Whether the path names an object of the scene file.
  virtual bool hasObject(std::string_view path) const = 0;
  /// Whether the object at path carries a component of the registered type.
  virtual bool hasComponent(std::string_view path, std::string_view typeName) const = 0;
  virtual bool imageExists(std::string_view name) const = 0;
  virtual bool clipExists(std::string_view name) const = 0;
};

/// What assignment may ask while the scene is built.
class BuildContext {
 public:
  virtual ~BuildContext() = default;
  virtual Object* object(std::string_view path) const = 0;
  virtual Component* component(std::string_view path, std::string_view typeName) const = 0;
};

std::string describeJson(const nlohmann::json& j);
std::string showVec(Vec3 v);
std::string showFloat(float f);
/// Largest magnitude of a number in a scene file: far beyond any size, time or speed the
/// game uses, small enough that products of a few of them stay finite in float.
constexpr double kMaxFieldNumber = 1e6;
/// Longest list a field takes (frame lists, path points): far past any scene's need.
constexpr size_t kMaxListEntries = 1024;
/// Whether j is a number that fits the float fields of the loader (finite, at most kMaxFieldNumber).
bool isFieldNumber(const nlohmann::json& j);
/// Whether j is a whole number that fits an int without wrapping.
bool isFieldInt(const nlohmann::json& j);
bool jsonToVec3(const nlohmann::json& j, Vec3& out);  // [x, y] or [x, y, z]
bool jsonToColor(const nlohmann::json& j, Color& out);  // [r, g, b] or [r, g, b, a], 0..1

template <class M, class Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
  std::string kind() const { return "true or false"; }
  std::string validate(const nlohmann::json& j, const ValidateContext&) const {
    return j.is_boolean() ? "" : "expected " + kind() + ", got " + describeJson(j);
  }
  void assign(bool& m, const nlohmann::json& j, const BuildContext&) const { m = j.get<bool>(); }
  std::string show(const bool& m) const { return m ? "true" : "false"; }
};

template <>
struct FieldTraits<int> {
  std::string kind() const { return "a whole number"; }
  std::string validate(const nlohmann::json& j, const ValidateContext&) const {
    return isFieldInt(j) ? "" : "expected " + kind() + " from -2147483648 to 2147483647, got " + describeJson(j);
  }
  void assign(int& m, const nlohmann::json& j, const BuildContext&) const { m = j.get<int>(); }
  std::string show(const int& m) const { return std::to_string(m); }
};

template <>
struct FieldTraits<float> {
  std::string kind() const { return "a number"; }
  std::string validate(const nlohmann::json& j, const ValidateContext&) const {
    return isFieldNumber(j) ? "" : "expected " + kind() + " from -1e6 to 1e6, got " + describeJson(j);
  }
  void assign(float& m, const nlohmann::json& j, const BuildContext&) const { m = j.get<float>(); }
  std::string show(const float& m) const { return showFloat(m); }
};

template <>
struct FieldTraits<std::string> {
  std::string kind() const { return "a text"; }
  std::string validate(const nlohmann::json& j, const ValidateContext&) const {
    return j.is_string() ? "" : "expected " + kind() + ", got " + describeJson(j);
  }
  void assign(std::string& m, const nlohmann::json& j, const BuildContext&) const { m = j.get<std::string>(); }
  std::string show(const std::string& m) const { return m; }
};

template <>
struct FieldTraits<Vec3> {
  std::string kind() const { return "a vector [x, y] or [x, y, z]"; }
  std::string validate(const nlohmann::json& j, const ValidateContext&) const {
    Vec3 v;
    return jsonToVec3(j, v) ? "" : "expected " + kind() + ", got " + describeJson(j);
  }
  void assign(Vec3& m, const nlohmann::json& j, const BuildContext&) const { jsonToVec3(j, m); }
  std::string show(const Vec3& m) const { return showVec(m); }
};

template <>
struct FieldTraits<Vec2> {
  std::string kind() const { return "a vector [x, y]"; }
  std::string validate(const nlohmann::json& j, const ValidateContext&) const {
    Vec3 v;
    return jsonToVec3(j, v) ? "" : "expected " + kind() + ", got " + describeJson(j);
  }
  void assign(Vec2& m, const nlohmann::json& j, const BuildContext&) const {
    Vec3 v;
    jsonToVec3(j, v);
    m = {v.x, v.y};
  }
  std::string show(const Vec2& m) const { return showFloat(m.x) + " " + showFloat(m.y); }
};

template <>
struct FieldTraits<Color> {
  std::string kind() const { return "a colour [r, g, b] or [r, g, b, a] in 0..1"; }
  std::string validate(const nlohmann::json& j, const ValidateContext&) const {
    Color c;
    return jsonToColor(j, c) ? "" : "expected " + kind() + ", got " + describeJson(j);
  }
  void assign(Color& m, const nlohmann::json& j, const BuildContext&) const { jsonToColor(j, m); }
  std::string show(const Color& m) const {
    return showFloat(m.r) + " " + showFloat(m.g) + " " + showFloat(m.b) + " " + showFloat(m.a);
  }
};

template <>
struct FieldTraits<Image> {
  std::string kind() const { return "an image name"; }
  std::string validate(const nlohmann::json& j, const ValidateContext& ctx) const {
    if (!j.is_string()) return "expected " + kind() + ", got " + describeJson(j);
    if (j.get<std::string>().empty()) return "";
    return ctx.imageExists(j.get<std::string>()) ? "" : "no image \"" + j.get<std::string>() + "\"";
  }
  void assign(Image& m, const nlohmann::json& j, const BuildContext&) const { m = Image(j.get<std::string>()); }
  std::string show(const Image& m) const { return std::string(m.stem()); }
};

template <>
struct FieldTraits<Clip> {
  std::string kind() const { return "a sound name"; }
  std::string validate(const nlohmann::json& j, const ValidateContext& ctx) const {
    if (!j.is_string()) return "expected " + kind() + ", got " + describeJson(j);
    if (j.get<std::string>().empty()) return "";
    return ctx.clipExists(j.get<std::string>()) ? "" : "no sound \"" + j.get<std::string>() + "\"";
  }
  void assign(Clip& m, const nlohmann::json& j, const BuildContext&) const { m = Clip(j.get<std::string>()); }
  std::string show(const Clip& m) const { return std::string(m.stem()); }
};

/// A list of any field kind, given as a JSON array.
template <class E>
struct FieldTraits<std::vector<E>> {
  FieldTraits<E> element;
  std::string kind() const { return "a list of " + element.kind(); }
  std::string validate(const nlohmann::json& j, const ValidateContext& ctx) const {
    if (!j.is_array()) return "expected " + kind() + ", got " + describeJson(j);
    if (j.size() > kMaxListEntries) return "a list of at most " + std::to_string(kMaxListEntries) + " entries";
    for (size_t i = 0; i < j.size(); ++i) {
      std::string e = element.validate(j[i], ctx);
      if (!e.empty()) return "entry " + std::to_string(i) + ": " + e;
    }
    return "";
  }
  void assign(std::vector<E>& m, const nlohmann::json& j, const BuildContext& ctx) const {
    m.clear();
    for (const auto& e : j) {
      m.emplace_back();
      element.assign(m.back(), e, ctx);
    }
  }
  std::string show(const std::vector<E>& m) const {
    std::string out;
    for (const auto& e : m) {
      if (!out.empty()) out += ",";
      out += element.show(e);
    }
    return out;
  }
};

/// Name table of an enumeration field: scene files give the name.
template <class E>
using EnumNames = std::vector<std::pair<std::string, E>>;

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  EnumNames<E> names;
  FieldTraits() = default;
  explicit FieldTraits(EnumNames<E> n) : names(std::move(n)) {}
  std::string kind() const {
    std::string k = "one of";
    for (const auto& [n, v] : names) k += " \"" + n + "\"";
    return k;
  }
  std::string validate(const nlohmann::json& j, const ValidateContext&) const {
    if (j.is_string()) {
      for (const auto& [n, v] : names) {
        if (n == j.get<std::string>()) return "";
      }
    }
    return "expected " + kind() + ", got " + describeJson(j);
  }
  void assign(E& m, const nlohmann::json& j, const BuildContext&) const {
    for (const auto& [n, v] : names) {
      if (n == j.get<std::string>()) m = v;
    }
  }
  std::string show(const E& m) const {
    for (const auto& [n, v] : names) {
      if (v == m) return n;
    }
    return std::to_string(static_cast<long long>(m));
  }
};

std::string objectRefValidate(const nlohmann::json& j, const ValidateContext& ctx, std::string_view typeName);
std::string showObjectRef(const Object* o);
std::string showComponentRef(const Component* c);
Object* objectRefTarget(const nlohmann::json& j, const BuildContext& ctx);

/// A reference to an object (by path from the scene root) or to a component on it.
template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr bool kIsObject = std::is_same_v<T, Object>;
  std::string kind() const { return kIsObject ? "an object path" : "the path of an object with a component"; }
  std::string validate(const nlohmann::json& j, const ValidateContext& ctx) const;
  void assign(Ref<T>& m, const nlohmann::json& j, const BuildContext& ctx) const;
  std::string show(const Ref<T>& m) const;
};

}  // namespace fb
