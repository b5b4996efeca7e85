/*
 * Holds the one table of persisted types, filled by the static initialisers that `PERSIST`
 * creates, and finds a declaration by its C++ class.
 */
#include "persistence/Persist.h"

#include <deque>

namespace VudizState::Persistence {

static std::deque<TypeDeclaration>& EditDeclarations() {
  // Being local to the function, the table exists from the first call, whichever source file is
  // initialised first. A deque keeps the references handed out valid as it grows.
  static std::deque<TypeDeclaration> declarations;
  return declarations;
}

const std::deque<TypeDeclaration>& AllDeclarations() { return EditDeclarations(); }

TypeDeclaration& AddDeclaration(const TypeInfo& type, PersistentExplicitTypeId id,
                                std::initializer_list<FieldInfo> fields) {
  return EditDeclarations().emplace_back(TypeDeclaration{&type, id, fields});
}

TypeDeclaration& TypeDeclaration::Alias(std::string_view key, std::string_view olderKey) {
  aliases.emplace_back(key, olderKey);
  return *this;
}

const TypeDeclaration& DeclarationOf(const std::type_info& cppType) {
  // Built once, at the first lookup, so a type declared after that is not found.
  static const auto byType = [] {
    std::unordered_map<std::type_index, const TypeDeclaration*> index;
    for (const TypeDeclaration& declaration : AllDeclarations()) index[*declaration.type->cppType] = &declaration;
    return index;
  }();
  auto found = byType.find(cppType);
  if (found == byType.end()) throw Fault(fmt::format("No  ID registered for type: {}", cppType.name()));
  return *found->second;
}

}  // namespace VudizState::Persistence
