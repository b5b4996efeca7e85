#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Thrown by every file operation that fails. The text names the operation, the path and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class OpenMode {
  Read,       ///< An existing file, for reading only.
  ReadWrite,  ///< An existing file.
  Create,     ///< For reading and writing; made empty when missing, kept as it is otherwise.
};

/// An open file, closed when destroyed. It stays with its contents when the file is renamed or removed.
class FileStream {
 public:
  virtual ~FileStream() = default;

  /// Returns the number of bytes read, which is less than asked for only at the end of the file.
  virtual size_t ReadAt(uint64_t offset, std::span<char> buffer) = 0;
  virtual void WriteAt(uint64_t offset, std::string_view bytes) = 0;
  virtual uint64_t Length() = 0;
  virtual void SetLength(uint64_t length) = 0;
  /// Returns once the contents would survive a power cut. The file's name needs `FileSystem::SyncFolder`.
  virtual void Sync() = 0;

  /// Reads from `Position` to the end, and moves there.
  std::string ReadToEnd();
  /// Writes at `Position`, and moves past what was written.
  void Write(std::string_view bytes);

  uint64_t Position = 0;
};

/// The one way to the persistent data, so that tests can put a failing disk in its place (`Files::Replace`).
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual std::unique_ptr<FileStream> Open(const std::filesystem::path& file, OpenMode mode) = 0;
  virtual bool Exists(const std::filesystem::path& file) = 0;
  virtual bool FolderExists(const std::filesystem::path& folder) = 0;
  /// The full paths of the files directly in a folder, sorted. A missing folder has none.
  virtual std::vector<std::filesystem::path> List(const std::filesystem::path& folder) = 0;
  /// Makes the folder and those above it, as far as they are missing, and durably so.
  virtual void CreateFolder(const std::filesystem::path& folder) = 0;
  /// Removes a file, or a folder with all that it holds. A missing one is no error.
  virtual void Remove(const std::filesystem::path& path) = 0;
  /// Moves a file or folder in one step, replacing a file at `to`.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  /// Returns once the creations, renames and removals in the folder would survive a power cut.
  virtual void SyncFolder(const std::filesystem::path& folder) = 0;
  /// Syncs each of these files as `FileStream::Sync` does, and then each folder as `SyncFolder` does, here one after
  /// the other, and throws the first failure once all have been tried: a disk that can wait for several at once
  /// waits for them together.
  virtual void SyncTogether(std::span<FileStream* const> files, std::span<const std::filesystem::path> folders);
  /// Whether two threads may work on it at once, each on files of its own. The disk in memory, which counts its
  /// operations, takes them from one.
  virtual bool TakesWritesFromSeveralThreads() const { return false; }
};

}  // namespace engine
