/*
 * Holds the descriptions of C++ types and answers questions about them: classes by name or C++
 * type, fields, methods, enumerators, and integers of different sizes. `NewType` makes a
 * description, which the functions after it fill in and, for classes, enter in the lookup maps.
 * Inherited fields and the answers about interfaces are worked out when first needed and then kept
 * in the description.
 */
#include "engine/core/TypeInfo.h"

#include <cstring>
#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Describe.h"

namespace engine {
namespace {

struct TypeRegistry {
  // Growing a deque at its end leaves its elements where they are, which the pointers in the other
  // members depend on.
  std::deque<TypeInfo> types;
  std::vector<const TypeInfo*> classes;
  std::unordered_map<std::string_view, const TypeInfo*> byName;
  std::unordered_map<std::string_view, const TypeInfo*> byShortName;  ///< Null where two classes share one.
  std::unordered_map<std::type_index, const TypeInfo*> byCppType;
  int lookupCount = 0;
  std::vector<const TypeInfo*> lookedUp;  ///< By their lookup index.
};

TypeRegistry& Types() {
  static auto& registry = *new TypeRegistry;
  return registry;
}

}  // namespace

int64_t TypeInfo::GetInteger(const void* value) const {
  uint64_t bits = 0;
  std::memcpy(&bits, value, size);
  size_t unusedBits = 64 - 8 * size;
  // Shifting up and back down spreads the sign bit over the unused ones: a signed byte 0xFF is
  // shifted by 56 both ways and becomes -1. `size` must be from 1 to 8.
  return isSigned ? static_cast<int64_t>(bits << unusedBits) >> unusedBits : static_cast<int64_t>(bits);
}

// Copies the low bytes on a little-endian machine, so a number that does not fit is cut: 300 in
// one byte becomes 44.
void TypeInfo::SetInteger(void* value, int64_t number) const { std::memcpy(value, &number, size); }

std::optional<int64_t> TypeInfo::FindEnumerator(std::string_view enumeratorName) const {
  for (const auto& [known, number] : enumerators) {
    if (known == enumeratorName) return number;
  }
  return std::nullopt;
}

std::string TypeInfo::EnumeratorName(int64_t number) const {
  for (const auto& [known, knownNumber] : enumerators) {
    if (knownNumber == number) return std::string(known);
  }
  // A number without a name is given as its digits.
  return std::to_string(number);
}

const std::vector<FieldInfo>& TypeInfo::AllFields() const {
  if (allFields) return *allFields;
  // Own fields come first, so `FindField` prefers them to inherited ones of the same name. A base
  // at offset 16 with a field at 8 gives 24. The list is built once, so fields must be registered
  // before the first call.
  allFields = fields;
  if (base) {
    for (const FieldInfo& field : base->AllFields()) {
      allFields->push_back({field.name, baseOffset + field.offset, field.type});
    }
  }
  return *allFields;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const FieldInfo& field : AllFields()) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
  for (const MethodInfo& method : methods) {
    if (method.name == methodName) return &method;
  }
  return base ? base->FindMethod(methodName) : nullptr;
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const { return this == &other || (base && base->DerivesFrom(other)); }

size_t TypeInfo::OffsetOf(const TypeInfo& other) const {
  if (this == &other) return 0;
  if (!base) detail::ThrowFault("The class is not described as deriving from ", other.name);
  return baseOffset + base->OffsetOf(other);
}

bool TypeInfo::LearnWhetherItImplements(const TypeInfo& other, Object* object) const {
  if (other.lookupIndex < 0) {
    other.lookupIndex = Types().lookupCount++;
    Types().lookedUp.push_back(&other);
  }
  // An answer is -1 while unknown, then 0 or 1. The index given to `other` above is its place in
  // the answers of whichever class is asked.
  if (other.lookupIndex >= std::ssize(implemented)) implemented.resize(other.lookupIndex + 1, -1);
  int8_t& answer = implemented[other.lookupIndex];
  if (answer < 0) answer = other.fromObject && other.fromObject(object);
  return answer;
}

void TypeInfo::LearnWhatItImplements(Object* object) const {
  for (size_t i = 0; i < Types().lookedUp.size(); ++i) Implements(*Types().lookedUp[i], object);
}

const TypeInfo* TypeInfo::FindClass(std::string_view className) {
  // Full names go first. A short name that two classes share is found as null, which reads the
  // same as an unknown one.
  for (const auto* names : {&Types().byName, &Types().byShortName}) {
    if (auto found = names->find(className); found != names->end()) return found->second;
  }
  return nullptr;
}

const TypeInfo* TypeInfo::FindClass(const std::type_info& cppType) {
  auto found = Types().byCppType.find(cppType);
  return found == Types().byCppType.end() ? nullptr : found->second;
}

const std::vector<const TypeInfo*>& TypeInfo::AllClasses() { return Types().classes; }

std::string_view TypeInfo::ShortName() const {
  // Looks only before the first `<`, so scopes in template arguments do not count: `a::Box<b::C>`
  // gives `Box<b::C>`.
  size_t scope = name.substr(0, name.find('<')).rfind("::");
  return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

namespace detail {

TypeInfo& NewType(std::string_view name, TypeInfo::Kind kind, const std::type_info& cppType, size_t size) {
  return Types().types.emplace_back(TypeInfo{.name = name, .kind = kind, .cppType = &cppType, .size = size});
}

bool RegisterClass(TypeInfo& type, std::initializer_list<FieldInfo> fields) {
  type.fields = fields;
  // Registering again replaces the fields but goes no further; otherwise the class would clash
  // with its own short name below.
  if (std::exchange(type.described, true)) return true;
  TypeRegistry& registry = Types();
  registry.classes.push_back(&type);
  registry.byName[type.name] = &type;
  registry.byCppType[*type.cppType] = &type;
  auto [entry, isFirst] = registry.byShortName.emplace(type.ShortName(), &type);
  // The null entry stays in the map, so a third class with this short name does not claim it.
  if (!isFirst) entry->second = nullptr;
  return true;
}

bool DescribeEnum(TypeInfo& type, std::initializer_list<std::pair<std::string_view, int64_t>> enumerators) {
  type.enumerators.insert(type.enumerators.end(), enumerators);
  return true;
}

bool DescribeMethods(TypeInfo& type, std::initializer_list<MethodInfo> methods) {
  type.methods.insert(type.methods.end(), methods);
  return true;
}

}  // namespace detail
}  // namespace engine
