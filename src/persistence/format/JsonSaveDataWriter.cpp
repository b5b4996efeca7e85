/*
 * Turns a scene's records into JSON text by walking each value through its `TypeInfo`.
 * `WriteValue` picks the form by kind and hands anything that needs a type id to
 * `WriteExplicitlyTypedValue`, which recurses through `WriteArray` or `WriteObject`. Both ways of
 * writing a document share the one buffer `json_`, so a writer can have only one document under
 * way, and the text stays there until a piece is handed over or `End` takes it. Type ids, encoders
 * and field names are looked up once and then kept by the address of the `TypeInfo`.
 */
#include "persistence/format/JsonSaveDataWriter.h"

namespace VudizState::Persistence {

// `at` wants a mutable holder. The result is const again, so writing never changes the object.
static const void* ElementOf(const TypeInfo& type, const void* holder, int index) {
  return type.at(const_cast<void*>(holder), index);
}

std::string JsonSaveDataWriter::WritePersistentData(const List<Shared<SaveRecord>>& objects,
                                                    SaveFileMetadata metadata) {
  // Room for the most that a record commonly takes. Pages of it that stay unwritten cost nothing.
  constexpr size_t kRoomForARecord = 4096;
  std::string text;
  // This is a reservation and not a limit: 100 records reserve 409,600 bytes, and a longer text
  // still grows.
  text.reserve(objects.Count() * kRoomForARecord);
  WritePersistentData(objects, metadata, [&](std::string_view piece) { text += piece; });
  return text;
}

void JsonSaveDataWriter::WritePersistentData(const List<Shared<SaveRecord>>& objects, SaveFileMetadata metadata,
                                             const std::function<void(std::string_view)>& take) {
  // A piece is handed over once it is this long, or at the end if it never gets so: a piece fits in the cache.
  constexpr size_t kPiece = 64 << 10;
  // `take` must use or copy its piece before it returns, because the buffer is cleared right
  // after.
  auto handOver = [&](size_t least) {
    if (json_.Text().size() < least) return;
    take(json_.Text());
    json_.ClearText();
  };
  const TypeInfo& record = TypeOf<Shared<SaveRecord>>();
  json_.StartObject();
  json_.Property("version", metadata.VersionNumber);
  json_.Name("objects");
  json_.StartArray();
  for (const Shared<SaveRecord>& object : objects) {
    WriteValue(record, &object);
    // The length is checked only between records, so a piece may exceed 65,536 bytes by as much as
    // one record.
    handOver(kPiece);
  }
  json_.EndArray();
  json_.Property("highest_id", metadata.HighestId);
  json_.EndObject();
  // With a least size of 0 the early return can't happen, so the tail goes out however short it
  // is.
  handOver(0);
}

void JsonSaveDataWriter::Begin(SaveFileMetadata metadata) {
  json_.StartObject();
  json_.Property("version", metadata.VersionNumber);
  json_.Name("objects");
  json_.StartArray();
}

void JsonSaveDataWriter::WriteRecord(const Shared<SaveRecord>& object) {
  WriteValue(TypeOf<Shared<SaveRecord>>(), &object);
}

// `Begin` reads only the version and `End` only the highest id, so that id need not be final while
// records are still being written.
std::string JsonSaveDataWriter::End(SaveFileMetadata metadata) {
  json_.EndArray();
  json_.Property("highest_id", metadata.HighestId);
  json_.EndObject();
  std::string text(json_.Text());
  json_.ClearText();
  return text;
}

void JsonSaveDataWriter::WriteValue(const TypeInfo& type, const void* value) {
  using enum TypeInfo::Kind;
  switch (type.kind) {
    case Bool: return json_.Value(*static_cast<const bool*>(value));
    case Integer:
    case Enum: return json_.Value(type.GetInteger(value));
    case Float: return json_.Value(*static_cast<const float*>(value));
    case Double: return json_.Value(*static_cast<const double*>(value));
    case Text: return json_.Value(*static_cast<const std::string*>(value));
    // An optional holds no element or one, so a count other than zero means that element 0 exists.
    case Optional: return type.count(value) ? WriteValue(*type.element(), ElementOf(type, value, 0)) : json_.Null();
    case Shared: {
      if (!type.count(value)) return json_.Null();
      // The type comes from the object and not from the pointer to it, so a derived record held by
      // a base pointer is written with its own type id and all its fields.
      auto [cppType, object] = type.dynamicObject(value);
      return WriteExplicitlyTypedValue(*DeclarationOf(*cppType).type, object);
    }
    default: return WriteExplicitlyTypedValue(type, value);
  }
}

void JsonSaveDataWriter::WriteExplicitlyTypedValue(const TypeInfo& type, const void* value) {
  const Wrapping& wrapping = WrappingOf(type);
  json_.Opening(wrapping.opening);
  // The encoder is asked for before the kind, since a list may have one too: a list of bytes
  // becomes a single text here instead of an array.
  if (wrapping.encoder) {
    wrapping.encoder->Encode(value, json_);
  } else if (type.kind == TypeInfo::Kind::List) {
    WriteArray(type, value);
  } else {
    WriteObject(type, value);
  }
  json_.EndObject();
}

void JsonSaveDataWriter::WriteArray(const TypeInfo& type, const void* list) {
  json_.StartArray();
  for (int i = 0, count = type.count(list); i < count; ++i) WriteValue(*type.element(), ElementOf(type, list, i));
  json_.EndArray();
}

void JsonSaveDataWriter::WriteObject(const TypeInfo& type, const void* object) {
  // Writing a field may add other types to `fields_`. The reference survives that, because an
  // `unordered_map` doesn't move its elements when it grows.
  const Fields& fields = FieldsOf(type);
  const std::vector<PersistentObjectBuilder::Field>& persistent = fields.builder->PersistentFields();
  json_.StartObject();
  for (size_t i = 0; i < persistent.size(); ++i) {
    json_.Opening(fields.names[i]);
    WriteValue(*persistent[i].type, persistent[i].In(object));
  }
  json_.EndObject();
}

const JsonSaveDataWriter::Wrapping& JsonSaveDataWriter::WrappingOf(const TypeInfo& type) {
  if (auto found = wrappings_.find(&type); found != wrappings_.end()) return found->second;
  // A writer of its own builds the prefix, so the document in `json_` is untouched. The object is
  // left open on purpose, and `WriteExplicitlyTypedValue` closes it after the value.
  JsonWriter opening;
  opening.StartObject();
  opening.Property("type_id", context_.GetIDByType(type));
  opening.Name("value");
  return wrappings_.emplace(&type, Wrapping{opening.Take(), context_.GetEncoderForType(type)}).first->second;
}

const JsonSaveDataWriter::Fields& JsonSaveDataWriter::FieldsOf(const TypeInfo& type) {
  if (auto found = fields_.find(&type); found != fields_.end()) return found->second;
  Fields fields{&context_.GetBuilderForType(type), {}};
  // `names` must keep the order of `PersistentFields()`, since `WriteObject` pairs the two by
  // index.
  for (const PersistentObjectBuilder::Field& field : fields.builder->PersistentFields()) {
    JsonWriter name;
    name.Name(field.name);
    fields.names.push_back(name.Take());
  }
  return fields_.emplace(&type, std::move(fields)).first->second;
}

}  // namespace VudizState::Persistence
