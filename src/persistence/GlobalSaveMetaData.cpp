/*
 * Holds the metadata in variables of this namespace, which `Load` fills from a legacy binary file
 * or the current JSON one, and `Contents` turns back into JSON. Changes stay in memory until
 * `Save`. Both formats are read through one wrapper that turns exceptions into a log entry, a
 * diagnostics event and a false result.
 */
#include "persistence/GlobalSaveMetaData.h"

#include <set>

#include "engine/Engine.h"
#include "frame/ErrorHandlingUtils.h"
#include "persistence/LegacyGlobalSaveMetaDataReader.h"
#include "persistence/StateIO.h"
#include "persistence/VimoSerialization.h"

namespace GlobalSaveMetaData {
namespace {

std::set<IDcomponent> remotelyTrashedIDs;
Table<std::string, float> cameraPositions;
// What the file held, not the live counters: `Contents` takes those from `VimoSerialization`, and
// saving does not update this pair.
std::pair<int, int> keptIDCounters;

bool ReadReportingFailure(void (*read)(std::string_view), std::string_view contents) {
  try {
    read(contents);
    return true;
  } catch (const std::exception& error) {
    Log::Error("The save metadata is damaged, and is set aside: {}", error.what());
    ErrorHandlingUtils::SendDiagnosticsEvent("Read File Failed", "Error while reading global save meta data json",
                                             error.what());
    return false;
  }
}

void ReadJson(std::string_view json) {
  // Cleared before parsing, so a damaged file leaves no earlier ids behind. Nothing is rolled back
  // on failure: ids read before the error stay, and so do the old camera positions.
  remotelyTrashedIDs.clear();
  const Data root = Data::FromJson(json);
  for (const Data& id : root["ids"].AsArray()) {
    const Data& scene = id["OriginalScene"];
    // A null scene stands for an empty title, as `Contents` writes it.
    remotelyTrashedIDs.emplace(scene.IsNull() ? "" : scene.AsText(), FromData<uint32_t>(id["SceneID"]));
  }
  // Positions and counters may be absent, and then keep their present values; a missing "ids" has
  // no such check.
  if (const Data* positions = root.Find("cameraPositions"))
    cameraPositions = FromData<Table<std::string, float>>(*positions);
  if (const Data* counters = root.Find("idCounters")) {
    keptIDCounters = {FromData<int>((*counters)[VimoSerialization::INSTANTIATED]),
                      FromData<int>((*counters)[VimoSerialization::HD_INSTANTIATED])};
  }
}

void ReadLegacy(std::string_view bytes) {
  LegacyGlobalSaveMetaDataReader reader(bytes);
  for (int count = reader.ReadIDCount(); count > 0; --count) {
    // Ids are added without clearing the set, and one that the reader cannot give is skipped. What
    // a failed legacy read has added goes when `ReadJson` runs.
    if (std::optional<IDcomponent> id = reader.ReadID()) remotelyTrashedIDs.insert(*std::move(id));
  }
}

}  // namespace

void Load() {
  std::optional<std::string> legacy = StateIO::ReadMetaData(FilePaths::Format::Legacy);
  if (legacy && ReadLegacyFormat(*legacy)) {
    // A readable legacy file wins over the JSON one, which is overwritten unread. Saving comes
    // before deleting, so that the ids are on file in one format or the other if saving throws.
    Save();
    StateIO::DeleteMetaDataState(FilePaths::Format::Legacy);
    return;
  }
  // Reported once is enough: a legacy file that makes no sense is not read at every start again.
  if (legacy) StateIO::SetAside({FilePaths::GetLegacySaveMetaDataPath()});
  std::optional<std::string> json = StateIO::ReadMetaData(FilePaths::Format::Current);
  // Setting the damaged file aside keeps the next `Save` from replacing it.
  if (json && !Read(*json)) StateIO::SetAside({FilePaths::GetSaveMetaDataPath()});
}

void Save() { StateIO::SaveMetaData(Contents()); }

std::string Contents() {
  Data::Array ids;
  for (const IDcomponent& id : remotelyTrashedIDs) {
    Data scene = id.OriginalScene.empty() ? Data() : Data(id.OriginalScene);
    ids.push_back(Data::Map{{"OriginalScene", scene}, {"SceneID", id.SceneID}});
  }
  // Things made in play come first and furniture second, the same order as in `keptIDCounters`.
  const auto [things, furniture] = VimoSerialization::IDCounters();
  Data root = Data::Map{{"version", VERSION_NUMBER},
                        {"ids", ids},
                        {"cameraPositions", Data::Map(cameraPositions.begin(), cameraPositions.end())},
                        {"idCounters", Data::Map{{VimoSerialization::INSTANTIATED, things},
                                                 {VimoSerialization::HD_INSTANTIATED, furniture}}}};
  return root.ToJson(true);
}

void ClearAllData() {
  remotelyTrashedIDs.clear();
  cameraPositions.Clear();
  keptIDCounters = {};
}

std::pair<int, int> IDCounters() { return keptIDCounters; }

bool Read(std::string_view json) { return ReadReportingFailure(ReadJson, json); }

bool ReadLegacyFormat(std::string_view bytes) { return ReadReportingFailure(ReadLegacy, bytes); }

void RemotelyTrash(const IDcomponent& id) {
  if (!id.IsHDInstantiated()) remotelyTrashedIDs.insert(id);
}

bool IsRemotelyTrashed(const IDcomponent& id) { return remotelyTrashedIDs.contains(id); }

// An id that is not in the set is passed over.
void ResolveRemotelyTrashed(const IDcomponent& id) { remotelyTrashedIDs.erase(id); }

void SetCameraPositionForScene(const std::string& sceneTitle, float x) { cameraPositions.Set(sceneTitle, x); }

std::optional<float> TryGetCameraPositionForScene(const std::string& sceneTitle) {
  const float* x = cameraPositions.Find(sceneTitle);
  return x ? std::optional(*x) : std::nullopt;
}

}  // namespace GlobalSaveMetaData
