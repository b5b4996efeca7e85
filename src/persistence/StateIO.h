#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/FilePaths.h"

/// Reads, replaces and deletes whole save files. A write leaves the old contents or the new ones, never a part.
/// Failures throw `FileError`.
namespace StateIO {

/// Nothing when neither the data folder nor the package has the file.
std::optional<std::string> ReadDataAtPath(const std::filesystem::path& path);
void SaveDataToPath(const std::filesystem::path& path, std::string_view bytes);
void DeleteStateAtPath(const std::filesystem::path& path);
/// At launch: removes what a write that the game did not live to finish left beside the save files. Nothing is
/// written then, so no such file is in use.
void RemoveLeftovers();
/// Moves files or folders of the data folder into "damaged/<time>/" there, and logs where that is.
void SetAside(std::initializer_list<std::filesystem::path> paths);
/// The same for one file, which takes another name there.
void SetAsideAs(const std::filesystem::path& file, const std::string& name);

std::optional<std::string> ReadActiveState(std::string_view sceneTitle);
void SaveActiveState(std::string_view sceneTitle, std::string_view bytes);
/// Deletes the legacy file too.
void DeleteActiveState(std::string_view sceneTitle);

/// For these two, a missing file reads as an empty one.
std::string ReadGifts();
std::string ReadAvatars();
void SaveGifts(std::string_view bytes);
void SaveAvatars(std::string_view bytes);
void DeleteGiftState();
void DeleteAvatarState();

std::optional<std::string> ReadMetaData(FilePaths::Format format);
void SaveMetaData(std::string_view bytes);
void DeleteMetaDataState(FilePaths::Format format);

}  // namespace StateIO
