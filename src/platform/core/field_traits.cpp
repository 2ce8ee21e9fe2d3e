/*
 * Shared checks, conversions and texts behind the FieldTraits templates. A template's validate
 * step runs these on the parsed file and reports the first problem; its assign step later repeats
 * the conversion and ignores the result, relying on that earlier check. The JSON converters write
 * their output only on success.
 */
#include "platform/core/field_traits.hpp"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"

namespace fb {

std::string describeJson(const nlohmann::json& j) {
  std::string text = j.dump();
  // Text of 41 characters or more becomes 37 plus the dots, 40 in all.
  if (text.size() > 40) {
    text.resize(37);
    text += "...";
  }
  return text;
}

std::string showFloat(float f) {
  // 2.0 shows as "2" and 0.25 as "0.25". The bound keeps the cast within range; infinity and NaN
  // fail the test and go to snprintf.
  if (std::floor(f) == f && std::fabs(f) < 1e9f) return std::to_string(static_cast<long long>(f));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}

std::string showVec(Vec3 v) { return showFloat(v.x) + " " + showFloat(v.y) + " " + showFloat(v.z); }

bool isFieldNumber(const nlohmann::json& j) {
  if (!j.is_number()) return false;
  const double v = j.get<double>();
  return std::isfinite(v) && std::fabs(v) <= kMaxFieldNumber;
}

bool isFieldInt(const nlohmann::json& j) {
  // Unsigned values are compared as unsigned, since one above the int64 range would wrap if read
  // as signed. A number written 2.0 is a float to the parser and is refused.
  if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (!j.is_number_integer()) return false;
  const std::int64_t v = j.get<std::int64_t>();
  return v >= INT_MIN && v <= INT_MAX;
}

bool jsonToVec3(const nlohmann::json& j, Vec3& out) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
  for (const auto& e : j) {
    if (!isFieldNumber(e)) return false;
  }
  // Two entries leave z at 0.
  out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
  return true;
}

bool jsonToColor(const nlohmann::json& j, Color& out) {
  if (j.is_string()) {
    // "#rrggbb" or "#rrggbbaa"
    std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts at 255, so "#rrggbb" is opaque.
    unsigned v[4] = {0, 0, 0, 255};
    // Steps over digit pairs: "#ff800040" gives 255, 128, 0, 64, which is about 1, 0.5, 0, 0.25
    // after the division.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      std::string byte = s.substr(1 + i, 2);
      char* end = nullptr;
      unsigned long b = std::strtoul(byte.c_str(), &end, 16);
      if (end != byte.c_str() + 2) return false;
      v[i / 2] = static_cast<unsigned>(b);
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  for (const auto& e : j) {
    if (!e.is_number() || e.get<float>() < 0 || e.get<float>() > 1) return false;
  }
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
  return true;
}

std::string objectRefValidate(const nlohmann::json& j, const ValidateContext& ctx, std::string_view typeName) {
  // Null means no reference and passes; objectRefTarget turns it into nullptr.
  if (j.is_null()) return "";
  if (!j.is_string()) return "expected an object path, got " + describeJson(j);
  const std::string path = j.get<std::string>();
  if (!ctx.hasObject(path)) return "no object \"" + path + "\"";
  // An empty typeName asks for the object alone, with no component check.
  if (!typeName.empty() && !ctx.hasComponent(path, typeName)) {
    return "object \"" + path + "\" has no " + std::string(typeName);
  }
  return "";
}

Object* objectRefTarget(const nlohmann::json& j, const BuildContext& ctx) {
  return j.is_string() ? ctx.object(j.get<std::string>()) : nullptr;
}

std::string showObjectRef(const Object* o) { return o ? o->path() : ""; }

std::string showComponentRef(const Component* c) { return c ? c->object().path() : ""; }

}  // namespace fb
