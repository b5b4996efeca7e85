/*
 * Holds the registry that links type ids, types, encoders and field builders, which readers and
 * writers then query. Encoders have to be registered before types, because `RegisterType` looks at
 * them to decide whether a type needs a builder. `OfGame` keeps to that order and gives out the
 * result as const.
 */
#include "persistence/format/PersistenceContext.h"

#include "persistence/format/TypeEncoders.h"

namespace VudizState::Persistence {

const PersistenceContext& PersistenceContext::OfGame() {
  // Built on the first call. The language makes other threads wait until that is done.
  static const PersistenceContext context = [] {
    PersistenceContext made;
    RegisterTypeEncoders(made);
    for (const TypeDeclaration& declaration : AllDeclarations()) {
      // A declaration without an id stays out of the registry, so asking for its id or builder
      // throws.
      if (declaration.id != PersistentExplicitTypeId::None) made.RegisterType(declaration.id, *declaration.type);
    }
    return made;
  }();
  return context;
}

void PersistenceContext::RegisterEncoder(const TypeInfo& type, std::unique_ptr<IPersistentTypeEncoder> encoder) {
  if (!objectEncoders_.emplace(&type, std::move(encoder)).second)
    throw Fault(fmt::format("{} has two encoders", type.name));
}

void PersistenceContext::RegisterType(PersistentExplicitTypeId id, const TypeInfo& type) {
  auto number = static_cast<uint32_t>(id);
  // Both directions are checked, which keeps ids and types one to one.
  if (!typeIDMap_.emplace(number, &type).second || !inverseTypeIDMap_.emplace(&type, number).second)
    throw Fault(fmt::format("{} or its type id {} is registered twice", type.name, number));
  // Lists are handled element by element and encoded types by their encoder, so neither needs a
  // builder or a way to be constructed.
  if (type.kind == TypeInfo::Kind::List || objectEncoders_.contains(&type)) return;
  if (!type.makeShared)
    throw Fault(fmt::format("Persisted type {} does not provide a parameterless constructor", type.name));
  objectBuilders_.emplace(&type, type);
}

const TypeInfo& PersistenceContext::GetTypeByID(uint32_t id) const {
  auto found = typeIDMap_.find(id);
  // An unknown id is reported as a `FormatError`, while a type that was never registered is a
  // `Fault`.
  if (found == typeIDMap_.end()) throw FormatError(fmt::format("No type registered for ID: {}", id));
  return *found->second;
}

uint32_t PersistenceContext::GetIDByType(const TypeInfo& type) const {
  auto found = inverseTypeIDMap_.find(&type);
  if (found == inverseTypeIDMap_.end()) throw Fault(fmt::format("No  ID registered for type: {}", type.name));
  return found->second;
}

const PersistentObjectBuilder& PersistenceContext::GetBuilderForType(const TypeInfo& type) const {
  auto found = objectBuilders_.find(&type);
  if (found == objectBuilders_.end()) throw Fault(fmt::format("No builder found for type: {}", type.name));
  return found->second;
}

IPersistentTypeEncoder* PersistenceContext::GetEncoderForType(const TypeInfo& type) const {
  auto found = objectEncoders_.find(&type);
  return found == objectEncoders_.end() ? nullptr : found->second.get();
}

}  // namespace VudizState::Persistence
