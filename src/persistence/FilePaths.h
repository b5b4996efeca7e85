#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

/// Where the save files lie in the data folder.
namespace FilePaths {

enum class Format { Current, Legacy };

std::filesystem::path BasePathForActiveStates();
/// An empty title is logged, and gives an empty path.
std::filesystem::path ActiveStatePathForScene(std::string_view title, Format format = Format::Current);
std::vector<std::filesystem::path> GetAllActiveStatePaths();
std::filesystem::path GetGiftsSaveFilePath();
std::filesystem::path GetAvatarSaveFilePath();
std::filesystem::path GetSaveMetaDataPath();
std::filesystem::path GetLegacySaveMetaDataPath();

/// Whether a template is one of the things that a child can play with.
inline bool IsPlayObjectPath(std::string_view templatePath) { return templatePath.starts_with("Assets/PlayObjects/"); }

}  // namespace FilePaths
