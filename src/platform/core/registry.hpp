#pragma once
// Registry: for each component type its name, a factory, its fields (set from scene
// files, shown to scenarios, copied by Instantiate) and its operations callable by name.
// Registration is one short Describe function per component, next to it:
//
//   void making::Describe(TypeBuilder<making>& t) {
//     t.field("jug", &making::jug).op("nxt", &making::nxt);
//   }
//   FB_REGISTER_COMPONENT(making)   // inside namespace fb, in the component's .cpp
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/component.hpp"
#include "platform/core/field_traits.hpp"

namespace fb {

struct FieldInfo {
  std::string name;
  std::string kind;  // what a scene file must give, for error messages
  // Returns an empty string when json fits the field, else what is wrong.
  std::function<std::string(const nlohmann::json&, const ValidateContext&)> validate;
  std::function<void(Component&, const nlohmann::json&, const BuildContext&)> assign;
  std::function<std::string(const Component&)> show;
  std::function<void(const Component&, Component&)> copy;
};

enum class ArgKind { None, Int, Float, Text, Object };

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  bool routine = false;
  // Runs the operation; false when the argument does not fit.
  std::function<bool(Component&, const Arg&)> call;
};

/// What a whole-component check found: the field it names and what is wrong.
struct FieldProblem {
  std::string field;
  std::string what;
};
/// fields: the component's fields as written; selfPath: the path of the object carrying it.
using WholeCheck = std::function<std::vector<FieldProblem>(const nlohmann::json& fields, std::string_view selfPath,
                                                           const ValidateContext& ctx)>;

/// Wraps f's validation so a number (or each number of a list) outside lo..hi is refused;
/// openLow excludes lo.
void limitNumbers(FieldInfo& f, double lo, double hi, bool openLow);

struct TypeInfo {
  std::string name;
  size_t index = 0;  // position in the registry
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> factory;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  WholeCheck check;  // may be empty

  const FieldInfo* field(std::string_view name) const;
  const OperationInfo* operation(std::string_view name) const;
};

class Registry {
 public:
  static Registry& get();
  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }
  TypeInfo& add(std::string name, std::type_index type);

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
};

/// Converts an argument to the parameter type of an operation; false when it cannot.
bool convertArg(const Arg& arg, int& out);
bool convertArg(const Arg& arg, float& out);
bool convertArg(const Arg& arg, std::string& out);
bool convertArg(const Arg& arg, Object*& out);
template <class A>
ArgKind argKindOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int> || std::is_same_v<D, bool>) return ArgKind::Int;
  if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  if constexpr (std::is_same_v<D, std::string>) return ArgKind::Text;
  if constexpr (std::is_same_v<D, Object*>) return ArgKind::Object;
  return ArgKind::None;
}

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  /// A field set from the scene file under `name`. extra: enum name tables.
  template <class M, class... Extra>
  TypeBuilder& field(const char* name, M T::*member, Extra&&... extra) {
    using Traits = FieldTraits<M>;
    auto traits = std::make_shared<Traits>(std::forward<Extra>(extra)...);
    FieldInfo f;
    f.name = name;
    f.kind = traits->kind();
    f.validate = [traits](const nlohmann::json& j, const ValidateContext& ctx) {
      return traits->validate(j, ctx);
    };
    f.assign = [traits, member](Component& c, const nlohmann::json& j, const BuildContext& ctx) {
      traits->assign(static_cast<T&>(c).*member, j, ctx);
    };
    f.show = [traits, member](const Component& c) {
      return traits->show(static_cast<const T&>(c).*member);
    };
    f.copy = [member](const Component& from, Component& to) {
      static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  /// Narrows the field just added to numbers from lo to hi (each entry of a vector or a
  /// list): counts that become allocations, sizes, rates and times that cannot be negative.
  TypeBuilder& range(double lo, double hi) {
    limitNumbers(info_.fields.back(), lo, hi, false);
    return *this;
  }
  /// As range, with lo itself excluded: box sides and radii must not be zero.
  TypeBuilder& above(double lo, double hi) {
    limitNumbers(info_.fields.back(), lo, hi, true);
    return *this;
  }
  /// A check over all fields of the component together, run after each field passed
  /// alone (a button's target, component, operation and argument must fit each other).
  TypeBuilder& check(WholeCheck fn) {
    info_.check = std::move(fn);
    return *this;
  }

  /// A field whose reading is not one member's (two scene keys writing one member).
  TypeBuilder& custom(FieldInfo f) {
    info_.fields.push_back(std::move(f));
    return *this;
  }

  /// An operation callable by name: a plain function or a step routine, with no
  /// argument or one (int, float, text or object).
  template <class R>
  TypeBuilder& op(const char* name, R (T::*fn)()) {
    add(name, ArgKind::None, std::is_same_v<R, Routine>, [fn, n = std::string(name)](Component& c, const Arg&) {
      run(static_cast<T&>(c), n, [&] { return (static_cast<T&>(c).*fn)(); });
      return true;
    });
    return *this;
  }
  template <class R, class A>
  TypeBuilder& op(const char* name, R (T::*fn)(A)) {
    add(name, argKindOf<A>(), std::is_same_v<R, Routine>, [fn, n = std::string(name)](Component& c, const Arg& arg) {
      std::decay_t<A> value{};
      if constexpr (std::is_same_v<std::decay_t<A>, bool>) {
        int i = 0;
        if (!convertArg(arg, i)) return false;
        value = i != 0;
      } else {
        if (!convertArg(arg, value)) return false;
      }
      run(static_cast<T&>(c), n, [&] { return (static_cast<T&>(c).*fn)(value); });
      return true;
    });
    return *this;
  }

 private:
  template <class Fn>
  static void run(T& self, const std::string& name, Fn&& fn) {
    using R = decltype(fn());
    if constexpr (std::is_same_v<R, Routine>) {
      self.startRoutine(fn(), name);
    } else {
      fn();
    }
  }
  void add(const char* name, ArgKind kind, bool routine, std::function<bool(Component&, const Arg&)> call) {
    info_.operations.push_back(OperationInfo{name, kind, routine, std::move(call)});
  }
  TypeInfo& info_;
};

template <class T>
bool registerComponent(const char* name) {
  TypeInfo& info = Registry::get().add(name, std::type_index(typeid(T)));
  info.factory = [] { return std::make_unique<T>(); };
  if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) {
    TypeBuilder<T> builder(info);
    T::Describe(builder);
  }
  return true;
}

/// Creates a registered component by name, or nullptr.
std::unique_ptr<Component> createComponent(std::string_view typeName);

}  // namespace fb

#define FB_REGISTER_COMPONENT(T) \
  namespace {                    \
  [[maybe_unused]] const bool fb_registered_##T = ::fb::registerComponent<T>(#T); \
  }

#include "platform/core/object.hpp"

namespace fb {

template <class T>
std::string FieldTraits<Ref<T>>::validate(const nlohmann::json& j, const ValidateContext& ctx) const {
  return objectRefValidate(j, ctx, kIsObject ? std::string_view() : componentTypeName<T>());
}

template <class T>
void FieldTraits<Ref<T>>::assign(Ref<T>& m, const nlohmann::json& j, const BuildContext& ctx) const {
  if constexpr (kIsObject) {
    m = Ref<Object>(objectRefTarget(j, ctx));
  } else {
    Object* o = objectRefTarget(j, ctx);
    m = Ref<T>(o ? o->get<T>() : nullptr);
  }
}

template <class T>
std::string FieldTraits<Ref<T>>::show(const Ref<T>& m) const {
  if constexpr (kIsObject) {
    return showObjectRef(m.get());
  } else {
    return showComponentRef(m.get());
  }
}

}  // namespace fb
