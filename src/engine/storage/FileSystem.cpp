/*
 * Builds the reads and writes that follow a stream's `Position` on the virtual `ReadAt` and
 * `WriteAt`, and syncs a batch one by one for file systems with no way of their own.
 */
#include "engine/storage/FileSystem.h"

#include <exception>

namespace engine {

std::string FileStream::ReadToEnd() {
  const uint64_t length = Length();
  // A `Position` past the end gives an empty text, where the plain subtraction would wrap around
  // to a huge length.
  std::string bytes(length > Position ? length - Position : 0, '\0');
  bytes.resize(ReadAt(Position, bytes));
  Position += bytes.size();
  return bytes;
}

void FileStream::Write(std::string_view bytes) {
  WriteAt(Position, bytes);
  Position += bytes.size();
}

void FileSystem::SyncTogether(std::span<FileStream* const> files, std::span<const std::filesystem::path> folders) {
  std::exception_ptr failure;
  auto attempt = [&](auto sync) {
    try {
      sync();
    } catch (const FileError&) {
      // Later failures are dropped, and an exception of another type ends the batch at once.
      if (!failure) failure = std::current_exception();
    }
  };
  for (FileStream* file : files) attempt([&] { file->Sync(); });
  for (const std::filesystem::path& folder : folders) attempt([&] { SyncFolder(folder); });
  if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
