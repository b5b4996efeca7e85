#pragma once

#include <memory>
#include <unordered_map>

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"
#include "persistence/format/PersistentObjectBuilder.h"

namespace VudizState::Persistence {

class IPersistenceContext;

/// Gives a type a JSON form of its own.
class IPersistentTypeEncoder {
 public:
  virtual ~IPersistentTypeEncoder() = default;

  /// Starts on the value's first token, and ends on its last.
  virtual void Decode(JsonReader& reader, int version, const IPersistenceContext& context, void* value) = 0;
  virtual void Encode(const void* value, JsonWriter& writer) const = 0;
};

/// What a reader or writer must know of the types in a save file. The first three throw for what is not registered.
class IPersistenceContext {
 public:
  virtual ~IPersistenceContext() = default;

  virtual const TypeInfo& GetTypeByID(uint32_t id) const = 0;
  virtual uint32_t GetIDByType(const TypeInfo& type) const = 0;
  virtual const PersistentObjectBuilder& GetBuilderForType(const TypeInfo& type) const = 0;
  /// Null when there is none.
  virtual IPersistentTypeEncoder* GetEncoderForType(const TypeInfo& type) const = 0;
};

class PersistenceContext : public IPersistenceContext {
 public:
  /// The registry of everything that the game saves.
  static const PersistenceContext& OfGame();

  /// Registering a type or an id twice throws. A type that has its encoder by then gets no builder.
  void RegisterEncoder(const TypeInfo& type, std::unique_ptr<IPersistentTypeEncoder> encoder);
  void RegisterType(PersistentExplicitTypeId id, const TypeInfo& type);

  const TypeInfo& GetTypeByID(uint32_t id) const override;
  uint32_t GetIDByType(const TypeInfo& type) const override;
  const PersistentObjectBuilder& GetBuilderForType(const TypeInfo& type) const override;
  IPersistentTypeEncoder* GetEncoderForType(const TypeInfo& type) const override;

 private:
  std::unordered_map<const TypeInfo*, std::unique_ptr<IPersistentTypeEncoder>> objectEncoders_;
  std::unordered_map<const TypeInfo*, PersistentObjectBuilder> objectBuilders_;
  std::unordered_map<uint32_t, const TypeInfo*> typeIDMap_;
  std::unordered_map<const TypeInfo*, uint32_t> inverseTypeIDMap_;
};

/// Another registry with some encoders replaced, for one read. It owns neither.
class EncoderOverridingPersistenceContext : public IPersistenceContext {
 public:
  explicit EncoderOverridingPersistenceContext(const IPersistenceContext& wrapped) : wrapped_(wrapped) {}

  void RegisterOverridingEncoder(const TypeInfo& type, IPersistentTypeEncoder& encoder) {
    overriding_.Add(&type, &encoder);
  }

  const TypeInfo& GetTypeByID(uint32_t id) const override { return wrapped_.GetTypeByID(id); }
  uint32_t GetIDByType(const TypeInfo& type) const override { return wrapped_.GetIDByType(type); }
  const PersistentObjectBuilder& GetBuilderForType(const TypeInfo& type) const override {
    return wrapped_.GetBuilderForType(type);
  }
  IPersistentTypeEncoder* GetEncoderForType(const TypeInfo& type) const override {
    return overriding_.GetOr(&type, wrapped_.GetEncoderForType(type));
  }

 private:
  const IPersistenceContext& wrapped_;
  Table<const TypeInfo*, IPersistentTypeEncoder*> overriding_;
};

}  // namespace VudizState::Persistence
