/*
 * Gathers the fields to persist for a type from the declarations of the type and its bases, and
 * finds them again by stored name. The fields live in one vector, and both name maps hold indices
 * into it, which stay right when the vector grows.
 */
#include "persistence/format/PersistentObjectBuilder.h"

namespace VudizState::Persistence {

PersistentObjectBuilder::PersistentObjectBuilder(const TypeInfo& type) {
  for (const TypeInfo* level = &type; level; level = level->base) {
    auto declaration = std::ranges::find(AllDeclarations(), level, &TypeDeclaration::type);
    // A level without a declaration adds nothing, but the walk still goes on to its base.
    if (declaration != AllDeclarations().end()) AddFields(*declaration, type.OffsetOf(*level));
  }
}

void PersistentObjectBuilder::AddFields(const TypeDeclaration& declaration, size_t offset) {
  for (FieldInfo field : declaration.fields) {
    // Makes the offset count from the whole object: a field at 8 in a base that starts at 16 ends
    // up at 24.
    field.offset += offset;
    auto [place, isNew] = byKey_.try_emplace(field.name, fields_.size());
    (isNew ? fields_.emplace_back() : fields_[place->second]) = {field};
  }
  // `at` throws if a migration names a key that is no field.
  for (const auto& [key, handler] : declaration.migrations) fields_[byKey_.at(key)].migrate = handler;
  for (const auto& [key, alias] : declaration.aliases) {
    if (!byAlias_.emplace(alias, byKey_.at(key)).second)
      throw Fault(fmt::format("{} has the alias {} twice", declaration.type->name, alias));
  }
}

const PersistentObjectBuilder::Field* PersistentObjectBuilder::GetFieldInfo(std::string_view storedName) const {
  // Aliases are searched first, so an alias wins over a key of the same name.
  for (const auto* names : {&byAlias_, &byKey_}) {
    if (auto found = names->find(storedName); found != names->end()) return &fields_[found->second];
  }
  return nullptr;
}

}  // namespace VudizState::Persistence
