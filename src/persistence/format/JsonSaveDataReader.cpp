/*
 * Turns the JSON text of a save into records, driven by type descriptions. The top level loop
 * hands the "objects" array to a reader that shares its JsonReader, and each record then descends
 * through ReadField, ReadInto and ReadValue, which recurse for nested lists and records. Each step
 * starts with the reader on the first token of its value and leaves it on the last, so that the
 * caller's Next reaches what follows.
 */
#include "persistence/format/JsonSaveDataReader.h"

#include "persistence/format/JsonAsserts.h"

namespace VudizState::Persistence {

using namespace JsonAsserts;

[[noreturn]] static void FailToStore(const TypeInfo& stored, const TypeInfo& declared) {
  throw FormatError(fmt::format("Cannot store a {} as a {}", stored.name, declared.name));
}

// Takes the reader by value, so the count runs ahead on a copy while the caller's reader stays at
// the start of the array. Nested values are skipped whole: [1,[2,3],4] counts 3.
static int CountElements(JsonReader lookAhead) {
  int count = 0;
  for (; lookAhead.Next() != JsonToken::EndArray; ++count) lookAhead.Skip();
  return count;
}

SaveFileMetadata JsonSaveDataReader::ReadSaveData(std::string_view text, const IPersistenceContext& context,
                                                  const ObjectRecreatedDelegate& onRecreated) {
  JsonReader json(text);
  ExpectNext(json, JsonToken::StartObject);
  ExpectNextProperty(json, "version");
  // The version has to come first, because the records are decoded with it. The keys after it may
  // come in any order.
  SaveFileMetadata metadata{ExpectNext(json, JsonToken::Integer).Integer()};
  Log::Info("<color=#ff00ff>Reading save file</color> with version {}", metadata.VersionNumber);

  // A scene's file always holds its records, if only none: one without them has lost them, and is damaged.
  bool hasObjects = false;
  while (json.Next() != JsonToken::EndObject) {
    if (json.Text() == "objects") {
      JsonSaveDataReader(json, metadata.VersionNumber, context).ReadObjects(onRecreated);
      hasObjects = true;
    } else if (json.Text() == "highest_id") {
      metadata.HighestId = ExpectNext(json, JsonToken::Integer).Integer<uint32_t>();
    } else {
      Log::Warning("Unknown top level property \"{}\", skipping", json.Text());
      json.Skip();
    }
  }
  if (!hasObjects) throw FormatError("The save file holds no \"objects\"");
  return metadata;
}

// Stops after the number, so a result does not show that the rest of the file can be read.
int JsonSaveDataReader::ReadVersion(std::string_view text) {
  JsonReader json(text);
  ExpectNext(json, JsonToken::StartObject);
  ExpectNextProperty(json, "version");
  return ExpectNext(json, JsonToken::Integer).Integer();
}

void JsonSaveDataReader::ReadObjects(const ObjectRecreatedDelegate& onRecreated) {
  ExpectNext(json_, JsonToken::StartArray);
  while (json_.Next() != JsonToken::EndArray) {
    ExpectToken(json_, JsonToken::StartObject);
    Shared<SaveRecord> record;
    ReadField(TypeOf<Shared<SaveRecord>>(), &record);
    // A bare null already fails the token check above, but an object whose "value" is null gets
    // this far and leaves the pointer empty.
    if (!record) throw FormatError("An object of the scene is null");
    // Records handed over before a later one fails are not taken back when the exception leaves
    // this method.
    onRecreated(record);
  }
}

// An object in a field's place is always a wrapper of the form {"type_id": n, "value": ...}, in
// exactly that order. Other tokens are the value itself, with the declared type.
void JsonSaveDataReader::ReadField(const TypeInfo& declared, void* value) {
  if (json_.Token() != JsonToken::StartObject) return ReadInto(declared, nullptr, value);
  ExpectNextProperty(json_, "type_id");
  const TypeInfo& stored = context_.GetTypeByID(ExpectNext(json_, JsonToken::Integer).Integer<uint32_t>());
  ExpectNextProperty(json_, "value");
  json_.Next();
  ReadInto(declared, &stored, value);
  ExpectNext(json_, JsonToken::EndObject);
}

/// `stored` is the type that the file names, if it names one.
void JsonSaveDataReader::ReadInto(const TypeInfo& declared, const TypeInfo* stored, void* value) {
  bool isOptional = declared.kind == TypeInfo::Kind::Optional;
  if (!isOptional && declared.kind != TypeInfo::Kind::Shared) {
    // Without a pointer there is no room for a derived type, so a named type must be the declared
    // one itself.
    if (stored && stored != &declared) FailToStore(*stored, declared);
    return ReadValue(declared, value);
  }

  if (json_.Token() == JsonToken::Null) return declared.reset(value, 0);
  if (!isOptional) return ReadShared(declared, stored ? *stored : *declared.element(), value);
  // Makes the one element first, then reads into it in place. The stored type is passed on, so an
  // optional pointer can still hold a derived record.
  declared.reset(value, 1);
  ReadInto(*declared.element(), stored, declared.at(value, 0));
}

void JsonSaveDataReader::ReadShared(const TypeInfo& declared, const TypeInfo& stored, void* pointer) {
  if (!stored.DerivesFrom(*declared.element()) || !stored.makeShared) FailToStore(stored, *declared.element());
  std::shared_ptr<void> object = stored.makeShared();
  // Reads by the stored type, so that a derived record's own fields are filled too. The pointer is
  // set only afterwards, and a failed read leaves it unchanged.
  ReadValue(stored, object.get());
  declared.setShared(pointer, std::move(object), stored);
}

void JsonSaveDataReader::ReadValue(const TypeInfo& type, void* value) {
  using enum TypeInfo::Kind;
  switch (type.kind) {
    case Bool: *static_cast<bool*>(value) = json_.Boolean(); return;
    case Integer:
    case Enum: return ReadInteger(type, value);
    case Float: *static_cast<float*>(value) = json_.Float(); return;
    case Double: *static_cast<double*>(value) = json_.Double(); return;
    case Text:
      ExpectToken(json_, JsonToken::String, JsonToken::Null);
      *static_cast<std::string*>(value) = json_.Token() == JsonToken::Null ? "" : json_.Text();
      return;
    default:
      // An encoder takes precedence over the generic reading of lists and records. The simple
      // kinds above return before one is asked for.
      if (auto* encoder = context_.GetEncoderForType(type)) return encoder->Decode(json_, version_, context_, value);
      return type.kind == List ? ReadArray(type, value) : ReadObject(type, value);
  }
}

void JsonSaveDataReader::ReadInteger(const TypeInfo& type, void* value) {
  auto number = json_.Integer<int64_t>();
  type.SetInteger(value, number);
  // Reads the number back to catch values that the field's type cannot hold: 300 in an unsigned
  // byte would come back as 44.
  if (type.GetInteger(value) != number) throw FormatError(fmt::format("{} does not fit a {}", number, type.name));
}

void JsonSaveDataReader::ReadArray(const TypeInfo& type, void* list) {
  if (json_.Token() == JsonToken::Null) return type.reset(list, 0);
  ExpectToken(json_, JsonToken::StartArray);
  // The list gets its full size before any element is read, as the elements are then filled in
  // place by index.
  type.reset(list, CountElements(json_));
  for (int i = 0; json_.Next() != JsonToken::EndArray; ++i) ReadField(*type.element(), type.at(list, i));
}

void JsonSaveDataReader::ReadObject(const TypeInfo& type, void* object) {
  if (json_.Token() == JsonToken::Null) {
    // The record of a part is absent when the part has nothing to save, and then keeps its defaults.
    if (context_.GetIDByType(type) < static_cast<uint32_t>(PersistentExplicitTypeId::OthersBaseID)) return;
    throw FormatError(fmt::format("Cannot deserialize \"null\" as value type {}", type.name));
  }
  ExpectToken(json_, JsonToken::StartObject);

  try {
    const PersistentObjectBuilder& builder = context_.GetBuilderForType(type);
    while (json_.Next() != JsonToken::EndObject) {
      const PersistentObjectBuilder::Field* field = builder.GetFieldInfo(json_.Text());
      if (!field) {
        // Skips from the key, which passes over its value too, so the loop goes on with the next
        // key.
        json_.Skip();
        continue;
      }
      json_.Next();
      ReadField(*field->type, field->In(object));
      // Runs only for keys that are present, after the value has been read, and with the file's
      // version.
      if (field->migrate) field->migrate(version_, field->In(object));
    }
  } catch (...) {
    // Nested records each log as the exception passes through, so the log names the innermost type
    // first and then those around it.
    Log::Error("Error recreating object of type: {}", type.name);
    throw;
  }
}

}  // namespace VudizState::Persistence
