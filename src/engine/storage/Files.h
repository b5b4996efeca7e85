#pragma once

#include <optional>

#include "engine/storage/FileSystem.h"

/// The game's two folders: the read-only package, and the data folder that persists between runs.
/// File contents are held in `std::string`, whether they are text or not.
namespace engine::Files {

void SetPackageFolder(const std::filesystem::path& folder);
const std::filesystem::path& PackageFolder();

/// Where a package file lies, for libraries that open files themselves. Nothing when it is missing, or when
/// `relativePath` leads out of the package.
std::optional<std::filesystem::path> PackagePath(std::string_view relativePath);
bool InPackage(std::string_view relativePath);
/// Nothing when the file is not in the package or cannot be read.
std::optional<std::string> ReadPackage(std::string_view relativePath);
/// Open for reading, to be read in parts as they are needed. Nothing as for `ReadPackage`.
std::unique_ptr<FileStream> OpenPackage(std::string_view relativePath);

/// Also forgets the preferences in memory, so that those of the new folder are read.
void SetDataFolder(const std::filesystem::path& folder);
const std::filesystem::path& DataFolder();
/// A folder "damaged/<time>" of the data folder that does not exist yet, for files that could not be read.
std::filesystem::path UnusedDamagedFolder();
/// "wexo" in the user's XDG data folder. Empty when the environment names no home.
std::filesystem::path DefaultDataFolder();

/// Everything that touches the data folder goes through this. Its operations throw `FileError`.
FileSystem& Disk();
/// Puts another file system in the disk's place, or the disk back when null. The package is not affected.
void Replace(std::shared_ptr<FileSystem> fileSystem);

std::string Read(const std::filesystem::path& file);
/// Writes and syncs the contents in place, making the folder when it is missing. For files that nothing relies on
/// yet: a failure can leave a part behind.
void Write(const std::filesystem::path& file, std::string_view contents);
/// Leaves the file with either its old contents or the new ones, whatever happens. Goes through `file` + ".tmp".
void WriteAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine::Files
