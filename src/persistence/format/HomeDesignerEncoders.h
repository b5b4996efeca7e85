#pragma once

#include "persistence/IDcomponent.h"
#include "persistence/format/TypeEncoders.h"

// These serve one read of a home's shipped state, which turns its play objects into fresh furniture.
namespace VudizState::Persistence {

/// Replaces the id of a play object with a new one, the same wherever it occurs.
class HomeDesignerIDComponentEncoder : public IDComponentEncoder {
 public:
  Table<IDcomponent, std::string> TemplateGuidLookup;  ///< By new id.

  void Decode(JsonReader& reader, int version, const IPersistenceContext& context, void* value) override;
  void Encode(const void* value, JsonWriter& writer) const override;

 private:
  Table<IDcomponent, IDcomponent> idSubstitutionTable_;
};

/// Marks an object with such a new id as made at run time, from its template.
class HomeDesignerSaveStateEncoder : public IPersistentTypeEncoder {
 public:
  explicit HomeDesignerSaveStateEncoder(const Table<IDcomponent, std::string>& templateGuidLookup)
      : templateGuidLookup_(templateGuidLookup) {}

  void Decode(JsonReader& reader, int version, const IPersistenceContext& context, void* value) override;
  void Encode(const void* value, JsonWriter& writer) const override;

 private:
  const Table<IDcomponent, std::string>& templateGuidLookup_;
};

}  // namespace VudizState::Persistence
