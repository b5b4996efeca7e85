#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "persistence/PersistentExplicitTypeId.h"

/// Declares a save record: its base record (or `void`), its `PersistentExplicitTypeId`, and its own persisted
/// fields in the order in which they are written. It stands in the source file, outside functions:
///
///     PERSIST(Sun::SerializableSun, ComponentContainer::SerializableBaseCC, SerializableSun, IsDay);
///     PERSIST(Seed::Record, void, SerializableSeed, Count, (Id, "IDcomponent"));
///
/// A field's key is its name, unless it is given as `(field, "key")`. Fields are public, and are one of:
///  - a bool, number, enumeration or `std::string`;
///  - an `IDcomponent`, `Vec2`, `Vec3`, `Color`, `Color32`, `Rect` or another persisted type, by value;
///  - a `List` of ids, tags, ints, bools, floats or `uint8_t`, or of a type with a `PERSIST_LIST`;
///  - a `Shared` record, which is written under the id of its run-time class;
///  - a `std::optional` of any of these. An empty `Shared` or `std::optional` is written as null, and null is read
///    into a plain text, list or id as an empty one.
///
/// A record needs no `DESCRIBE`, unless content authors it too. `.Alias(...)` and `.Migration(...)` may follow.
#define PERSIST(Record, Base, TypeId, ...)                                                                 \
  [[maybe_unused]] static const auto& WEXO_UNIQUE_NAME = ::VudizState::Persistence::Declare<Record, Base>( \
      PersistentExplicitTypeId::TypeId, {__VA_OPT__(WEXO_EACH(WEXO_PERSISTED, Record, __VA_ARGS__))})

/// Gives `List<Element>` its type id.
#define PERSIST_LIST(Element, TypeId) PERSIST(::engine::List<Element>, void, TypeId)

#define WEXO_PERSISTED(Record, item) WEXO_PERSISTED_NOW(Record, WEXO_BARE(item))
#define WEXO_PERSISTED_NOW(...) WEXO_PERSISTED_FIELD(__VA_ARGS__)
#define WEXO_PERSISTED_FIELD(Record, field, ...)                                                                    \
  ::engine::FieldInfo{::VudizState::Persistence::KeyOf(__VA_ARGS__ __VA_OPT__(, ) #field), offsetof(Record, field), \
                      &::engine::TypeOf<decltype(Record::field)>()},

// Takes the parentheses off an item that has them.
#define WEXO_BARE(item) WEXO_BARE_JOIN(WEXO_OPEN item)
#define WEXO_OPEN(...) WEXO_OPEN __VA_ARGS__
#define WEXO_BARE_JOIN(...) WEXO_BARE_JOIN_NOW(__VA_ARGS__)
#define WEXO_BARE_JOIN_NOW(...) WEXO_DROP_##__VA_ARGS__
#define WEXO_DROP_WEXO_OPEN

namespace VudizState::Persistence {

/// What `PERSIST` says about a type.
struct TypeDeclaration {
  /// Corrects a field that has just been read from a file of this version.
  using MigrationHandler = std::function<void(int sourceVersion, void* value)>;

  /// Accepts an older key for a field when reading.
  TypeDeclaration& Alias(std::string_view key, std::string_view olderKey);
  template <class Field>
  TypeDeclaration& Migration(std::string_view key, Field (*migrate)(int sourceVersion, Field value)) {
    migrations.emplace_back(key, [migrate](int version, void* value) {
      *static_cast<Field*>(value) = migrate(version, *static_cast<Field*>(value));
    });
    return *this;
  }

  const TypeInfo* type;
  PersistentExplicitTypeId id;
  std::vector<FieldInfo> fields;
  std::vector<std::pair<std::string_view, std::string_view>> aliases;
  std::vector<std::pair<std::string_view, MigrationHandler>> migrations;
};

TypeDeclaration& AddDeclaration(const TypeInfo& type, PersistentExplicitTypeId id,
                                std::initializer_list<FieldInfo> fields);
const std::deque<TypeDeclaration>& AllDeclarations();
/// For example `DeclarationOf(typeid(record))`. Throws when the class has none.
const TypeDeclaration& DeclarationOf(const std::type_info& cppType);
inline PersistentExplicitTypeId TypeIdOf(const std::type_info& cppType) { return DeclarationOf(cppType).id; }

constexpr std::string_view KeyOf(std::string_view key, std::string_view = {}) { return key; }

template <class Record, class Base>
TypeDeclaration& Declare(PersistentExplicitTypeId id, std::initializer_list<FieldInfo> fields) {
  engine::detail::DescribeLineage<Record, Base>();
  return AddDeclaration(TypeOf<Record>(), id, fields);
}

}  // namespace VudizState::Persistence
