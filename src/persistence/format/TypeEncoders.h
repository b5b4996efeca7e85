#pragma once

#include "persistence/format/PersistenceContext.h"

namespace VudizState::Persistence {

/// `["Scene",7]`, with null for the scene of an id that has none.
class IDComponentEncoder : public IPersistentTypeEncoder {
 public:
  void Decode(JsonReader& reader, int version, const IPersistenceContext& context, void* value) override;
  void Encode(const void* value, JsonWriter& writer) const override;
};

/// Registers the compact forms of ids, colours, vectors, rectangles and byte arrays.
void RegisterTypeEncoders(PersistenceContext& context);

}  // namespace VudizState::Persistence
