#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
  /// The same text, handed to `take` in pieces as it is written, so that it is never whole in memory.
  void WritePersistentData(const List<Shared<SaveRecord>>& objects, SaveFileMetadata metadata,
                           const std::function<void(std::string_view)>& take);

  // The same text, written a few records at a time: `Begin`, `WriteRecord` for each record, then `End`, which gives
  // the whole text.
  void Begin(SaveFileMetadata metadata);
  void WriteRecord(const Shared<SaveRecord>& object);
  std::string End(SaveFileMetadata metadata);

 private:
  void WriteValue(const TypeInfo& type, const void* value);
  void WriteExplicitlyTypedValue(const TypeInfo& type, const void* value);
  void WriteArray(const TypeInfo& type, const void* list);
  void WriteObject(const TypeInfo& type, const void* object);

  /// What a wrapped type is written with, looked up once for each writer.
  struct Wrapping {
    std::string opening;  ///< `{"type_id":4097,"value":`
    const IPersistentTypeEncoder* encoder = nullptr;
  };
  /// The names of a record type's fields, each written as `"name":`.
  struct Fields {
    const PersistentObjectBuilder* builder = nullptr;
    std::vector<std::string> names;
  };
  const Wrapping& WrappingOf(const TypeInfo& type);
  const Fields& FieldsOf(const TypeInfo& type);

  const IPersistenceContext& context_;
  JsonWriter json_;
  std::unordered_map<const TypeInfo*, Wrapping> wrappings_;
  std::unordered_map<const TypeInfo*, Fields> fields_;
};

}  // namespace VudizState::Persistence
