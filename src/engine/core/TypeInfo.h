#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Data.h"
#include "engine/core/Object.h"

namespace engine {

struct TypeInfo;

struct FieldInfo {
  std::string_view name;
  size_t offset;
  const TypeInfo* type;

  void* In(void* object) const { return static_cast<char*>(object) + offset; }
  const void* In(const void* object) const { return static_cast<const char*>(object) + offset; }
};

/// A method that content can name. It takes one argument or none.
struct MethodInfo {
  std::string_view name;
  const TypeInfo* parameter;
  void (*call)(Object& object, const Data& argument);
};

/// What the engine knows of a type that fields can have; `TypeOf<T>()` gives it. Values are passed as `void*`.
struct TypeInfo {
  enum class Kind : uint8_t {
    Bool,
    Integer,
    Float,
    Double,
    Text,
    Enum,
    Custom,
    Ref,
    List,
    Optional,
    Shared,
    Table,
    Class
  };

  std::string_view name;
  Kind kind;
  const std::type_info* cppType = nullptr;
  size_t size = 0;
  bool isSigned = false;
  /// Copies a value that holds no reference or part: everything up to `Kind::Custom`.
  void (*assign)(void* to, const void* from) = nullptr;

  // Integer and Enum.
  int64_t GetInteger(const void* value) const;
  void SetInteger(void* value, int64_t number) const;

  // Enum.
  std::vector<std::pair<std::string_view, int64_t>> enumerators;
  std::optional<int64_t> FindEnumerator(std::string_view enumeratorName) const;
  /// The number as text when it has no name.
  std::string EnumeratorName(int64_t number) const;

  // Custom.
  void (*read)(void* value, const Data& data) = nullptr;
  Data (*write)(const void* value) = nullptr;

  // Ref (whose value is an `ObjectId`), List, Optional, Shared and Table. The last three count 0 or 1, 0 or 1, and
  // their entries.
  const TypeInfo* (*element)() = nullptr;
  int (*count)(const void* value) = nullptr;
  void* (*at)(void* value, int index) = nullptr;
  /// Replaces the content with this many default elements. A table can only be emptied.
  void (*reset)(void* value, int count) = nullptr;
  /// Shared: takes an object made by `makeShared`, of the element's class or one derived from it.
  void (*setShared)(void* value, std::shared_ptr<void> object, const TypeInfo& objectType) = nullptr;
  /// Shared: the run-time class of the object held, and the address of the whole of it.
  std::pair<const std::type_info*, void*> (*dynamicObject)(const void* value) = nullptr;
  /// Table: the keys are texts, integers or enumerations.
  std::string (*keyAt)(const void* value, int index) = nullptr;
  void* (*addEntry)(void* value, const Data& key) = nullptr;

  // Class.
  const TypeInfo* base = nullptr;
  size_t baseOffset = 0;
  std::vector<FieldInfo> fields;  ///< Its own, in the order described.
  std::vector<MethodInfo> methods;
  bool described = false;
  bool isAsset = false;
  int executionOrder = 0;
  /// For an `Object`, its address as one.
  Object* (*asObject)(void* value) = nullptr;
  /// The object's address as this class or interface, or null.
  void* (*fromObject)(Object* object) = nullptr;
  Object* (*makeObject)() = nullptr;
  std::shared_ptr<void> (*makeShared)() = nullptr;

  /// Its own fields, then its bases', with offsets from this class's start.
  const std::vector<FieldInfo>& AllFields() const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
  bool DerivesFrom(const TypeInfo& other) const;
  /// Where the base class `other` starts within this class.
  size_t OffsetOf(const TypeInfo& other) const;
  /// Whether `object`, whose class is exactly this one, is also an `other`. Remembers the answer, which every search
  /// of components asks of each component that it passes, so an answer known is read here.
  bool Implements(const TypeInfo& other, Object* object) const {
    const int index = other.lookupIndex;
    if (index >= 0 && index < std::ssize(implemented) && implemented[index] >= 0) return implemented[index] != 0;
    return LearnWhetherItImplements(other, object);
  }
  /// Asks `Implements` of `object` about every class and interface that it has been asked about so far.
  void LearnWhatItImplements(Object* object) const;
  /// Whether `Implements` has been asked of this class about `other`.
  bool KnowsWhetherItImplements(const TypeInfo& other) const {
    return other.lookupIndex >= 0 && other.lookupIndex < std::ssize(implemented) && implemented[other.lookupIndex] >= 0;
  }

  /// A described class, by its name with or without its namespaces.
  static const TypeInfo* FindClass(std::string_view className);
  static const TypeInfo* FindClass(const std::type_info& cppType);
  static const std::vector<const TypeInfo*>& AllClasses();
  /// The name without namespaces and enclosing classes.
  std::string_view ShortName() const;

  /// `Implements` for an answer not known yet.
  bool LearnWhetherItImplements(const TypeInfo& other, Object* object) const;

  // Learnt while running.
  mutable uint8_t unusedHooks = 0;
  mutable int lookupIndex = -1;
  mutable std::vector<int8_t> implemented;
  mutable std::optional<std::vector<FieldInfo>> allFields;
  /// Components of exactly this class on a node, from their attaching until they are destroyed, and one of them.
  mutable int liveComponents = 0;
  mutable Object* someComponent = nullptr;
  mutable bool hadComponents = false;
};

}  // namespace engine
