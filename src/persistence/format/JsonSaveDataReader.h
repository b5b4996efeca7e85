#pragma once

#include <functional>

#include "persistence/StateDict.h"
#include "persistence/format/PersistenceContext.h"
#include "persistence/format/SaveFileMetadata.h"

namespace VudizState::Persistence {

/// Reads what `JsonSaveDataWriter` writes. Unknown keys are skipped, and missing ones keep their defaults; anything
/// else that does not fit throws `FormatError`.
class JsonSaveDataReader {
 public:
  using ObjectRecreatedDelegate = std::function<void(Shared<SaveRecord>)>;

  /// Hands over each record as soon as it has been read.
  static SaveFileMetadata ReadSaveData(std::string_view json, const IPersistenceContext& context,
                                       const ObjectRecreatedDelegate& onRecreated);

  /// Only the version that the file begins with.
  static int ReadVersion(std::string_view json);

  JsonSaveDataReader(JsonReader& json, int version, const IPersistenceContext& context)
      : json_(json), version_(version), context_(context) {}

  /// Reads a record key by key, even if its type has an encoder.
  void ReadObject(const TypeInfo& type, void* object);

 private:
  void ReadObjects(const ObjectRecreatedDelegate& onRecreated);
  void ReadField(const TypeInfo& declared, void* value);
  void ReadInto(const TypeInfo& declared, const TypeInfo* stored, void* value);
  void ReadShared(const TypeInfo& declared, const TypeInfo& stored, void* pointer);
  void ReadValue(const TypeInfo& type, void* value);
  void ReadInteger(const TypeInfo& type, void* value);
  void ReadArray(const TypeInfo& type, void* list);

  JsonReader& json_;
  int version_;
  const IPersistenceContext& context_;
};

}  // namespace VudizState::Persistence
