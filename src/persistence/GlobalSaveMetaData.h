#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/IDcomponent.h"

/// What is saved outside any one location: camera positions, the ids of objects that were trashed while their
/// location was not loaded, and a copy of the id counters.
namespace GlobalSaveMetaData {

inline constexpr int VERSION_NUMBER = 2;

/// A file that cannot be read is set aside before anything can write a new one.
void Load();
/// Writes the id counters as they stand too.
void Save();
/// What `Save` writes, as things stand now.
std::string Contents();
void ClearAllData();
/// These two log what they cannot read, and tell whether all went well.
bool Read(std::string_view json);
bool ReadLegacyFormat(std::string_view bytes);

/// Ignores home-designer furniture.
void RemotelyTrash(const IDcomponent& id);
bool IsRemotelyTrashed(const IDcomponent& id);
void ResolveRemotelyTrashed(const IDcomponent& id);

/// The copy of the id counters that the file held: things made in play, and furniture. Zero when it held none.
std::pair<int, int> IDCounters();

void SetCameraPositionForScene(const std::string& sceneTitle, float x);
std::optional<float> TryGetCameraPositionForScene(const std::string& sceneTitle);

}  // namespace GlobalSaveMetaData
