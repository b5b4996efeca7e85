#pragma once

#include <string>

#include "persistence/StateDict.h"
#include "persistence/format/PersistenceContext.h"
#include "persistence/format/SaveFileMetadata.h"

namespace VudizState::Persistence {

/// Writes `{"version":39,"objects":[...],"highest_id":7}`. Whatever is not null, a number, a bool or a text is wrapped
/// as `{"type_id":4097,"value":...}`.
class JsonSaveDataWriter {
 public:
  explicit JsonSaveDataWriter(const IPersistenceContext& context) : context_(context) {}

  std::string WritePersistentData(const List<Shared<SaveRecord>>& objects, SaveFileMetadata metadata);

 private:
  void WriteValue(const TypeInfo& type, const void* value);
  void WriteExplicitlyTypedValue(const TypeInfo& type, const void* value);
  void WriteArray(const TypeInfo& type, const void* list);
  void WriteObject(const TypeInfo& type, const void* object);

  const IPersistenceContext& context_;
  JsonWriter json_;
};

}  // namespace VudizState::Persistence
