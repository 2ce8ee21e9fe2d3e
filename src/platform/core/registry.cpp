/*
 * Keeps a process-wide list of component types and looks entries up by name or C++ type with
 * linear scans in which the first match wins. Registration appends an entry with add and fills it
 * in afterwards; createComponent later runs the factory that entry holds. The convertArg overloads
 * fit a call's argument to an operation's parameter, and limitNumbers stacks a number range on a
 * field's existing validation.
 */
#include "platform/core/registry.hpp"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace fb {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  for (const auto& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view opName) const {
  for (const auto& o : operations) {
    if (o.name == opName) return &o;
  }
  return nullptr;
}

namespace {

std::string showLimit(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// The first number of j (or of its entries) outside the limits, as an error text.
std::string outOfRange(const nlohmann::json& j, double lo, double hi, bool openLow) {
  // A NaN fails these comparisons and so counts as out of range.
  auto inRange = [&](double v) { return (openLow ? v > lo : v >= lo) && v <= hi; };
  auto fault = [&](const nlohmann::json& e) -> std::string {
    // Anything but a number passes here, because limitNumbers has already let the field's own
    // validation judge the type.
    if (!e.is_number() || inRange(e.get<double>())) return "";
    return std::string("expected ") + (openLow ? "above " : "from ") + showLimit(lo) + (openLow ? " up to " : " to ") +
           showLimit(hi) + ", got " + describeJson(e);
  };
  if (!j.is_array()) return fault(j);
  // With limits 0 to 1, [0.5, 2] is refused for its second entry; lists inside the list are not
  // searched.
  for (const auto& e : j) {
    std::string why = fault(e);
    if (!why.empty()) return why;
  }
  return "";
}

}  // namespace

void limitNumbers(FieldInfo& f, double lo, double hi, bool openLow) {
  // The old validate moves into the new one, so repeated limits add up. The field must already
  // have a validate, since calling an empty std::function throws.
  f.validate = [inner = std::move(f.validate), lo, hi, openLow](const nlohmann::json& j, const ValidateContext& ctx) {
    std::string why = inner(j, ctx);
    return why.empty() ? outOfRange(j, lo, hi, openLow) : why;
  };
}

Registry& Registry::get() {
  // Never destroyed: components freed during exit still ask for their type.
  static Registry* r = new Registry;
  return *r;
}

const TypeInfo* Registry::find(std::string_view name) const {
  for (const auto& t : types_) {
    if (t->name == name) return t.get();
  }
  return nullptr;
}

const TypeInfo* Registry::find(std::type_index type) const {
  for (const auto& t : types_) {
    if (t->type == type) return t.get();
  }
  return nullptr;
}

TypeInfo& Registry::add(std::string name, std::type_index type) {
  // Each entry has its own allocation, so references and pointers to it stay valid when the vector
  // grows.
  types_.push_back(std::make_unique<TypeInfo>());
  TypeInfo& info = *types_.back();
  info.name = std::move(name);
  info.type = type;
  info.index = types_.size() - 1;
  return info;
}

std::unique_ptr<Component> createComponent(std::string_view typeName) {
  const TypeInfo* info = Registry::get().find(typeName);
  if (!info || !info->factory) return nullptr;
  return info->factory();
}

bool convertArg(const Arg& arg, int& out) {
  if (auto* i = std::get_if<int>(&arg)) {
    out = *i;
    return true;
  }
  // A float fits an int when it has no fraction: 3.0 becomes 3, while 2.5 is refused.
  if (auto* f = std::get_if<float>(&arg); f && std::floor(*f) == *f) {
    out = static_cast<int>(*f);
    return true;
  }
  return false;
}

bool convertArg(const Arg& arg, float& out) {
  if (auto* f = std::get_if<float>(&arg)) {
    out = *f;
    return true;
  }
  if (auto* i = std::get_if<int>(&arg)) {
    out = static_cast<float>(*i);
    return true;
  }
  return false;
}

bool convertArg(const Arg& arg, std::string& out) {
  if (auto* s = std::get_if<std::string>(&arg)) {
    out = *s;
    return true;
  }
  return false;
}

bool convertArg(const Arg& arg, Object*& out) {
  if (auto* o = std::get_if<Object*>(&arg)) {
    out = *o;
    // A null object is written to out but still reported as not fitting.
    return *o != nullptr;
  }
  return false;
}

}  // namespace fb
