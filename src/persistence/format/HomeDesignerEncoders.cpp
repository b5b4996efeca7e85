/*
 * Swaps ids while JSON is decoded, and marks the save states that carry a swapped id. The id
 * decoder files each new id with its template's GUID, and the save state decoder looks that GUID
 * up once the state's own id has been read. Neither can encode: both Encode methods throw.
 */
#include "persistence/format/HomeDesignerEncoders.h"

#include "frame/TemplatePathLookup.h"
#include "persistence/FilePaths.h"
#include "persistence/VimoSerialization.h"
#include "persistence/format/JsonSaveDataReader.h"

namespace VudizState::Persistence {

[[noreturn]] static void RefuseToEncode(std::string_view what, std::string_view encoder) {
  throw Fault(fmt::format(
      "Trying to encode {} using {}, which should only be used when reading default Home Designer scene state", what,
      encoder));
}

void HomeDesignerIDComponentEncoder::Decode(JsonReader& reader, int version, const IPersistenceContext& context,
                                            void* value) {
  IDComponentEncoder::Decode(reader, version, context, value);
  auto& id = *static_cast<IDcomponent*>(value);
  // Ids whose template path is not a play object's stay as they were decoded.
  if (!FilePaths::IsPlayObjectPath(TemplatePathLookup::GetPath(id))) return;
  // The first occurrence makes the new id and later ones reuse it, so references to one object
  // still agree.
  if (!idSubstitutionTable_.Contains(id)) {
    IDcomponent fresh =
        VimoSerialization::GetNewInstantiatedID(VimoSerialization::InstantiatedType::HomeDesignerFurniture);
    idSubstitutionTable_.Add(id, fresh);
    TemplateGuidLookup.Add(fresh, TemplatePathLookup::GetGUID(id));
  }
  // Overwrites the id last, because the GUID above is looked up by the old one.
  id = idSubstitutionTable_[id];
}

void HomeDesignerIDComponentEncoder::Encode(const void*, JsonWriter&) const {
  RefuseToEncode("an IDcomponent", "HomeDesignerIDComponentEncoder");
}

void HomeDesignerSaveStateEncoder::Decode(JsonReader& reader, int version, const IPersistenceContext& context,
                                          void* value) {
  auto& state = *static_cast<SaveState::SerializableSaveState*>(value);
  // Calls ReadObject directly, since ReadValue would first ask the context for an encoder of this
  // type and could end up here again.
  JsonSaveDataReader(reader, version, context).ReadObject(TypeOf<SaveState::SerializableSaveState>(), &state);
  if (!state.IDComponent.IsHDInstantiated()) return;
  state.Instantiated = true;
  state.TemplateGUID = templateGuidLookup_[state.IDComponent];
}

void HomeDesignerSaveStateEncoder::Encode(const void*, JsonWriter&) const {
  RefuseToEncode("a SerializableSaveState", "HomeDesignerSaveStateEncoder");
}

}  // namespace VudizState::Persistence
