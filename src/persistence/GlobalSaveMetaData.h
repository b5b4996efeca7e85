#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/IDcomponent.h"

/// What is saved outside any one location: camera positions, and the ids of objects that were trashed while their
/// location was not loaded.
namespace GlobalSaveMetaData {

inline constexpr int VERSION_NUMBER = 2;

void Load();
void Save();
void ClearAllData();
/// These two log what they cannot read, and tell whether all went well.
bool Read(std::string_view json);
bool ReadLegacyFormat(std::string_view bytes);

/// Ignores home-designer furniture.
void RemotelyTrash(const IDcomponent& id);
bool IsRemotelyTrashed(const IDcomponent& id);
void ResolveRemotelyTrashed(const IDcomponent& id);

void SetCameraPositionForScene(const std::string& sceneTitle, float x);
std::optional<float> TryGetCameraPositionForScene(const std::string& sceneTitle);

}  // namespace GlobalSaveMetaData
