#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "persistence/Persist.h"

namespace VudizState::Persistence {

/// The persisted fields of one record type.
class PersistentObjectBuilder {
 public:
  struct Field : FieldInfo {
    TypeDeclaration::MigrationHandler migrate;  ///< Mostly empty.
  };

  /// Throws when an alias is used twice.
  explicit PersistentObjectBuilder(const TypeInfo& type);

  /// Its own, then its bases': the order in which they are written.
  const std::vector<Field>& PersistentFields() const { return fields_; }
  /// By alias or key. Null when there is none.
  const Field* GetFieldInfo(std::string_view storedName) const;

 private:
  void AddFields(const TypeDeclaration& declaration, size_t offset);

  std::vector<Field> fields_;
  std::unordered_map<std::string_view, size_t> byKey_;
  std::unordered_map<std::string_view, size_t> byAlias_;
};

}  // namespace VudizState::Persistence
