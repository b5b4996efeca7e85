/*
 * Keeps the two folders and the file system in use in one static object, and builds reading and
 * writing on them. Reads of the package go straight to the operating system's files and turn a
 * `FileError` into an empty result. Reads and writes of other files go through `Disk()`, which may
 * be a replacement, and let the error out. Both folders are empty until set, so set them before
 * building paths on them.
 */
#include "engine/storage/Files.h"

#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/Preferences.h"

namespace engine::Files {
namespace {

struct Places {
  std::filesystem::path package;
  std::filesystem::path data;
  DiskFileSystem disk;
  std::shared_ptr<FileSystem> replacement;
};

// Built on the first call, so that it is ready for other static initializers whatever order they
// run in.
Places& ThePlaces() {
  static Places places;
  return places;
}

}  // namespace

void SetPackageFolder(const std::filesystem::path& folder) { ThePlaces().package = folder; }

const std::filesystem::path& PackageFolder() { return ThePlaces().package; }

std::optional<std::filesystem::path> PackagePath(std::string_view relativePath) {
  const auto relative = std::filesystem::path(relativePath).lexically_normal();
  // Normalizing first folds the inner steps: `a/../b` becomes `b` and passes, while `a/../../b`
  // becomes `../b` and is refused. An absolute path must go too, since `/` would let it take the
  // place of the package folder.
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  auto file = PackageFolder() / relative;
  std::error_code ignored;
  // With an error code this does not throw, so a file that cannot be examined counts as missing.
  if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  return file;
}

bool InPackage(std::string_view relativePath) { return PackagePath(relativePath).has_value(); }

std::optional<std::string> ReadPackage(std::string_view relativePath) {
  const auto file = PackagePath(relativePath);
  if (!file) return std::nullopt;
  try {
    return ThePlaces().disk.Open(*file, OpenMode::Read)->ReadToEnd();
  } catch (const FileError&) {
    return std::nullopt;
  }
}

std::unique_ptr<FileStream> OpenPackage(std::string_view relativePath) {
  const auto file = PackagePath(relativePath);
  if (!file) return nullptr;
  try {
    return ThePlaces().disk.Open(*file, OpenMode::Read);
  } catch (const FileError&) {
    return nullptr;
  }
}

void SetDataFolder(const std::filesystem::path& folder) {
  ThePlaces().data = folder;
  Preferences::Unload();
}

const std::filesystem::path& DataFolder() { return ThePlaces().data; }

std::filesystem::path UnusedDamagedFolder() {
  const DateTime now = Time::ToDateTime(Time::Utc());
  const std::string time =
      fmt::format("{}-{:02}-{:02}T{:02}-{:02}-{:02}", now.year, now.month, now.day, now.hour, now.minute, now.second);
  std::filesystem::path folder = DataFolder() / "damaged" / time;
  // Tries `<time>`, `<time>_2`, `<time>_3` and so on. Nothing is created here, so a second call
  // within the same second gives the same path until the caller has made the folder.
  for (int n = 2; Disk().FolderExists(folder); ++n) folder.replace_filename(fmt::format("{}_{}", time, n));
  return folder;
}

std::filesystem::path DefaultDataFolder() {
  // A relative value is passed over, as the result would then depend on the working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
    return std::filesystem::path(data) / "wexo";
  }
  if (const char* home = std::getenv("HOME"); home && home[0]) return std::filesystem::path(home) / ".local/share/wexo";
  return {};
}

FileSystem& Disk() {
  Places& places = ThePlaces();
  return places.replacement ? *places.replacement : places.disk;
}

// References that `Disk()` gave out before may dangle after this, as the former replacement is
// destroyed with its last owner.
void Replace(std::shared_ptr<FileSystem> fileSystem) { ThePlaces().replacement = std::move(fileSystem); }

std::string Read(const std::filesystem::path& file) { return Disk().Open(file, OpenMode::Read)->ReadToEnd(); }

void Write(const std::filesystem::path& file, std::string_view contents) {
  Disk().CreateFolder(file.parent_path());
  const auto stream = Disk().Open(file, OpenMode::Create);
  // `Create` keeps what an existing file holds, so without this a shorter text would leave the
  // tail of the old one behind it.
  stream->SetLength(0);
  stream->Write(contents);
  stream->Sync();
}

void WriteAtomically(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path temporary = file.string() + ".tmp";
  try {
    // Syncs the contents before the rename, so that the name cannot come to stand for contents
    // that a power cut would lose.
    Write(temporary, contents);
    Disk().Rename(temporary, file);
  } catch (const FileError&) {
    // A second failure is swallowed, so that the caller gets the first, which tells why the write
    // failed.
    try {
      Disk().Remove(temporary);  // Of no use now, and on a full disk it takes the room that the next try needs.
    } catch (const FileError&) {
    }
    throw;
  }
  // Makes the rename itself durable. A failure here reaches the caller although the new contents
  // are already in place.
  Disk().SyncFolder(file.parent_path());
}

}  // namespace engine::Files
