#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Lifetime.h"
#include "engine/core/List.h"
#include "engine/core/OnDemand.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "engine/core/Table.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

/// Lists a class's authored fields, which must be public. It stands in the class's source file, outside functions,
/// and serves loading, checking, cloning and dumping. `Base` is `void` when there is none. A field is a bool, number,
/// `std::string`, enumeration, described class, type with a `Codec`, or a `Ref`, `List`, `std::array`, `std::optional`,
/// `Shared`, `Table` or `OnDemand` of those. The class that a `Ref` refers to must be complete here.
#define DESCRIBE(Class, Base, ...)                      \
  [[maybe_unused]] static const bool WEXO_UNIQUE_NAME = \
      ::engine::detail::DescribeClass<Class, Base>({__VA_OPT__(WEXO_EACH(WEXO_FIELD, Class, __VA_ARGS__))})

/// Names an enumeration's values.
#define DESCRIBE_ENUM(Enum, ...)                                                        \
  [[maybe_unused]] static const bool WEXO_UNIQUE_NAME = ::engine::detail::DescribeEnum( \
      ::engine::detail::EditType<Enum>(), {WEXO_EACH(WEXO_ENUMERATOR, Enum, __VA_ARGS__)})

/// Lets content and `Node::Send` call these public methods by name. Each takes one plain argument or none.
#define DESCRIBE_METHODS(Class, ...)                                                       \
  [[maybe_unused]] static const bool WEXO_UNIQUE_NAME = ::engine::detail::DescribeMethods( \
      ::engine::detail::EditType<Class>(), {WEXO_EACH(WEXO_METHOD, Class, __VA_ARGS__)})

/// Lower orders get each hook earlier. The default is 0; subclasses do not inherit it.
#define EXECUTION_ORDER(Class, order) \
  [[maybe_unused]] static const int WEXO_UNIQUE_NAME = ::engine::detail::EditType<Class>().executionOrder = (order)

#define WEXO_FIELD(Class, field)                      \
  ::engine::FieldInfo{#field, offsetof(Class, field), \
                      &::engine::TypeOf<::engine::detail::DescribedAs<decltype(Class::field)>>()},
#define WEXO_ENUMERATOR(Enum, name) {#name, static_cast<int64_t>(Enum::name)},
#define WEXO_METHOD(Class, name) ::engine::detail::DescribeMethod<&Class::name>(#name, &Class::name),

#define WEXO_UNIQUE_NAME WEXO_JOIN(wexoRegistration, __COUNTER__)
#define WEXO_JOIN(a, b) WEXO_JOIN_NOW(a, b)
#define WEXO_JOIN_NOW(a, b) a##b

// Applies `macro(context, item)` to each of up to 340 items.
#define WEXO_EACH(macro, context, ...) WEXO_SCAN(WEXO_EACH_STEP(macro, context, __VA_ARGS__))
#define WEXO_EACH_STEP(macro, context, item, ...) \
  macro(context, item) __VA_OPT__(WEXO_EACH_AGAIN WEXO_PARENTHESES(macro, context, __VA_ARGS__))
#define WEXO_EACH_AGAIN() WEXO_EACH_STEP
#define WEXO_PARENTHESES ()
#define WEXO_SCAN(...) WEXO_SCAN64(WEXO_SCAN64(WEXO_SCAN64(WEXO_SCAN64(__VA_ARGS__))))
#define WEXO_SCAN64(...) WEXO_SCAN16(WEXO_SCAN16(WEXO_SCAN16(WEXO_SCAN16(__VA_ARGS__))))
#define WEXO_SCAN16(...) WEXO_SCAN4(WEXO_SCAN4(WEXO_SCAN4(WEXO_SCAN4(__VA_ARGS__))))
#define WEXO_SCAN4(...) WEXO_SCAN1(WEXO_SCAN1(WEXO_SCAN1(WEXO_SCAN1(__VA_ARGS__))))
#define WEXO_SCAN1(...) __VA_ARGS__

namespace engine {

class Asset;

/// Gives a value type a form of its own in content. Specialise it with `DECLARE_CODEC`, in namespace `engine` in
/// the type's header, and define the two functions. The type must hold no `Ref`.
template <class T>
struct Codec;

#define DECLARE_CODEC(Type)               \
  template <>                             \
  struct Codec<Type> {                    \
    static Type Read(const Data& data);   \
    static Data Write(const Type& value); \
  }

DECLARE_CODEC(Vec2);     // [x, y], or one number for both
DECLARE_CODEC(Vec3);     // [x, y] or [x, y, z]
DECLARE_CODEC(Vec4);     // [x, y, z, w]
DECLARE_CODEC(Vec2i);    // [x, y]
DECLARE_CODEC(Quat);     // Euler angles [x, y, z], or degrees about z
DECLARE_CODEC(Color);    // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a] from 0 to 1
DECLARE_CODEC(Color32);  // as Color
DECLARE_CODEC(Rect);     // [x, y, width, height]
DECLARE_CODEC(Bounds);   // {center, size}
DECLARE_CODEC(Data);     // anything

template <class T>
const TypeInfo& TypeOf();

namespace detail {
template <class T>
struct DescribedAsType {
  using Type = T;
};
/// A field's type may stand for its base, which holds all its data: `using DescribedAs = Base;`.
template <class T>
  requires requires { typename T::DescribedAs; }
struct DescribedAsType<T> {
  using Type = typename T::DescribedAs;
};
template <class T>
using DescribedAs = typename DescribedAsType<T>::Type;
}  // namespace detail

/// Reads a value that holds no reference to a node or component. Throws `ContentError`.
void ReadValue(const TypeInfo& type, void* value, const Data& data);
Data WriteValue(const TypeInfo& type, const void* value);

template <class T>
T FromData(const Data& data) {
  T value{};
  ReadValue(TypeOf<T>(), &value, data);
  return value;
}

template <class T>
Data ToData(const T& value) {
  return WriteValue(TypeOf<T>(), &value);
}

/// The name of an enumeration's value, or its number when it has none.
template <class Enum>
  requires std::is_enum_v<Enum>
std::string EnumName(Enum value) {
  return TypeOf<Enum>().EnumeratorName(static_cast<int64_t>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  std::optional<int64_t> number = TypeOf<Enum>().FindEnumerator(name);
  return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

namespace detail {

TypeInfo& NewType(std::string_view name, TypeInfo::Kind kind, const std::type_info& cppType, size_t size);
bool RegisterClass(TypeInfo& type, std::initializer_list<FieldInfo> fields);
bool DescribeEnum(TypeInfo& type, std::initializer_list<std::pair<std::string_view, int64_t>> enumerators);
bool DescribeMethods(TypeInfo& type, std::initializer_list<MethodInfo> methods);

template <class T>
TypeInfo& NewType(TypeInfo::Kind kind) {
  return NewType(TypeName<T>(), kind, typeid(T), sizeof(T));
}

template <class T>
TypeInfo& NewPlainType(TypeInfo::Kind kind) {
  TypeInfo& type = NewType<T>(kind);
  type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
  return type;
}

template <class Holder, class Element>
TypeInfo& NewHolderType(TypeInfo::Kind kind) {
  TypeInfo& type = NewType<Holder>(kind);
  type.element = [] { return &TypeOf<Element>(); };
  return type;
}

template <class T>
TypeInfo& MakeType(T*) {
  using enum TypeInfo::Kind;
  if constexpr (std::is_same_v<T, bool>) {
    return NewPlainType<T>(Bool);
  } else if constexpr (std::is_integral_v<T>) {
    TypeInfo& type = NewPlainType<T>(Integer);
    type.isSigned = std::is_signed_v<T>;
    return type;
  } else if constexpr (std::is_enum_v<T>) {
    TypeInfo& type = NewPlainType<T>(Enum);
    type.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
    return type;
  } else if constexpr (std::is_floating_point_v<T>) {
    return NewPlainType<T>(std::is_same_v<T, float> ? Float : Double);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return NewPlainType<T>(Text);
  } else if constexpr (requires { sizeof(Codec<T>); }) {
    TypeInfo& type = NewPlainType<T>(Custom);
    type.read = [](void* value, const Data& data) { *static_cast<T*>(value) = Codec<T>::Read(data); };
    type.write = [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); };
    return type;
  } else {
    static_assert(
        std::is_class_v<T> && !requires(T range) { range.begin(), range.size(); },
        "A described field cannot have this type: for several values, use List or Table");
    TypeInfo& type = NewType<T>(Class);
    type.isAsset = std::is_convertible_v<T*, Asset*>;
    if constexpr (std::is_polymorphic_v<T>) type.fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    if constexpr (std::is_base_of_v<Object, T>) type.asObject = [](void* v) -> Object* { return static_cast<T*>(v); };
    return type;
  }
}

template <class T>
TypeInfo& MakeType(Ref<T>*) {
  return NewHolderType<Ref<T>, T>(TypeInfo::Kind::Ref);
}

template <class T>
TypeInfo& MakeType(List<T>*) {
  TypeInfo& type = NewHolderType<List<T>, T>(TypeInfo::Kind::List);
  type.count = [](const void* v) { return static_cast<const List<T>*>(v)->Count(); };
  type.at = [](void* v, int i) -> void* { return &(*static_cast<List<T>*>(v))[i]; };
  type.reset = [](void* v, int count) { *static_cast<List<T>*>(v) = List<T>(count); };
  return type;
}

template <class T, size_t N>
TypeInfo& MakeType(std::array<T, N>*) {
  TypeInfo& type = NewHolderType<std::array<T, N>, T>(TypeInfo::Kind::List);
  type.count = [](const void*) { return static_cast<int>(N); };
  type.at = [](void* v, int i) -> void* { return &static_cast<std::array<T, N>*>(v)->at(i); };
  type.reset = [](void*, int) {};
  return type;
}

template <class T>
TypeInfo& MakeType(std::optional<T>*) {
  using Holder = std::optional<T>;
  TypeInfo& type = NewHolderType<Holder, T>(TypeInfo::Kind::Optional);
  type.count = [](const void* v) -> int { return static_cast<const Holder*>(v)->has_value(); };
  type.at = [](void* v, int) -> void* { return &static_cast<Holder*>(v)->value(); };
  type.reset = [](void* v, int count) { *static_cast<Holder*>(v) = count ? Holder(T()) : std::nullopt; };
  return type;
}

/// Content and cloning see a part made on demand as an optional part: present once it is made.
template <class T>
TypeInfo& MakeType(OnDemand<T>*) {
  using Holder = OnDemand<T>;
  TypeInfo& type = NewHolderType<Holder, T>(TypeInfo::Kind::Optional);
  type.count = [](const void* v) -> int { return static_cast<bool>(*static_cast<const Holder*>(v)); };
  type.at = [](void* v, int) -> void* { return &static_cast<Holder*>(v)->Make(); };
  type.reset = [](void* v, int count) {
    Holder& holder = *static_cast<Holder*>(v);
    count ? void(holder.Make()) : holder.Clear();
  };
  return type;
}

template <class T>
TypeInfo& MakeType(Shared<T>*) {
  TypeInfo& type = NewHolderType<Shared<T>, T>(TypeInfo::Kind::Shared);
  type.count = [](const void* v) -> int { return static_cast<bool>(*static_cast<const Shared<T>*>(v)); };
  type.at = [](void* v, int) -> void* { return &**static_cast<Shared<T>*>(v); };
  type.reset = [](void* v, int count) {
    *static_cast<Shared<T>*>(v) = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
      if (count) *static_cast<Shared<T>*>(v) = MakeShared<T>();
    }
  };
  type.setShared = [](void* v, std::shared_ptr<void> object, const TypeInfo& objectType) {
    void* asElement = static_cast<char*>(object.get()) + objectType.OffsetOf(TypeOf<T>());
    *static_cast<Shared<T>*>(v) = std::shared_ptr<T>(object, static_cast<T*>(asElement));
  };
  type.dynamicObject = [](const void* v) -> std::pair<const std::type_info*, void*> {
    T& object = **static_cast<const Shared<T>*>(v);
    if constexpr (std::is_polymorphic_v<T>) {
      return {&typeid(object), dynamic_cast<void*>(&object)};
    } else {
      return {&typeid(T), &object};
    }
  };
  return type;
}

template <class K, class V>
TypeInfo& MakeType(Table<K, V>*) {
  using Holder = Table<K, V>;
  TypeInfo& type = NewHolderType<Holder, V>(TypeInfo::Kind::Table);
  type.count = [](const void* v) { return static_cast<const Holder*>(v)->Count(); };
  type.at = [](void* v, int i) -> void* { return &std::next(static_cast<Holder*>(v)->begin(), i)->second; };
  type.reset = [](void* v, int) { static_cast<Holder*>(v)->Clear(); };
  type.keyAt = [](const void* v, int i) {
    Data key = ToData(std::next(static_cast<const Holder*>(v)->begin(), i)->first);
    return key.IsText() ? key.AsText() : key.ToJson();
  };
  type.addEntry = [](void* v, const Data& key) -> void* {
    return &static_cast<Holder*>(v)->GetOrAdd(FromData<K>(std::is_integral_v<K> ? Data::FromJson(key.AsText()) : key));
  };
  return type;
}

template <class T>
TypeInfo& EditType() {
  static TypeInfo& type = MakeType(static_cast<T*>(nullptr));
  return type;
}

/// Records a class's base, and how to make one.
template <class T, class Base>
TypeInfo& DescribeLineage() {
  TypeInfo& type = EditType<T>();
  if constexpr (!std::is_void_v<Base>) {
    alignas(T) static char sample[sizeof(T)];  // Only its address is used.
    type.base = &TypeOf<Base>();
    type.baseOffset = reinterpret_cast<char*>(static_cast<Base*>(reinterpret_cast<T*>(sample))) - sample;
  }
  if constexpr (std::is_default_constructible_v<T>) {
    if constexpr (std::is_base_of_v<Object, T>) type.makeObject = []() -> Object* { return Lifetime::New<T>(); };
    if constexpr (!requires { typename T::EngineOwned; }) {
      type.makeShared = [] { return std::shared_ptr<void>(std::shared_ptr<T>(new T())); };
    }
  }
  return type;
}

template <class T, class Base>
bool DescribeClass(std::initializer_list<FieldInfo> fields) {
  return RegisterClass(DescribeLineage<T, Base>(), fields);
}

template <auto kMethod, class R, class Class, class... Parameter>
MethodInfo DescribeMethod(std::string_view name, R (Class::*)(Parameter...)) {
  static_assert(sizeof...(Parameter) <= 1, "A method that is called by name takes at most one argument");
  const TypeInfo* parameter = nullptr;
  ((parameter = &TypeOf<std::remove_cvref_t<Parameter>>()), ...);
  return {name, parameter, [](Object& object, [[maybe_unused]] const Data& argument) {
            (static_cast<Class&>(object).*kMethod)(FromData<std::remove_cvref_t<Parameter>>(argument)...);
          }};
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  return detail::EditType<std::remove_cv_t<T>>();
}

}  // namespace engine
