/*
 * Wraps the streams that the real disk opens in ones that refuse to grow a file while a shared
 * flag is set. Open hands the flag's pointer on, so filling or freeing the disk takes effect at
 * once on files already open. The check comes before the real call, and a refused write leaves the
 * file as it was.
 */
#include "tools/drive/FillableDisk.h"

#include <fmt/format.h>

namespace drive {
namespace {

[[noreturn]] void ThrowFull(const std::filesystem::path& path) {
  throw engine::FileError(fmt::format("Cannot write {}: No space left on device", path.string()));
}

}  // namespace

class FillableDisk::Stream final : public engine::FileStream {
 public:
  Stream(std::shared_ptr<const bool> full, std::filesystem::path path, std::unique_ptr<engine::FileStream> stream)
      : full_(std::move(full)), path_(std::move(path)), stream_(std::move(stream)) {}

  size_t ReadAt(uint64_t offset, std::span<char> buffer) override { return stream_->ReadAt(offset, buffer); }

  void WriteAt(uint64_t offset, std::string_view bytes) override {
    NeedRoomFor(offset + bytes.size());
    stream_->WriteAt(offset, bytes);
  }

  uint64_t Length() override { return stream_->Length(); }

  void SetLength(uint64_t length) override {
    NeedRoomFor(length);
    stream_->SetLength(length);
  }

  void Sync() override { stream_->Sync(); }

 private:
  void NeedRoomFor(uint64_t length) {
    // Compares where the write ends with the present length: in a file of 100 bytes, 10 bytes at
    // 90 pass and 10 at 91 throw.
    if (*full_ && length > stream_->Length()) ThrowFull(path_);
  }

  std::shared_ptr<const bool> full_;
  std::filesystem::path path_;
  std::unique_ptr<engine::FileStream> stream_;
};

std::unique_ptr<engine::FileStream> FillableDisk::Open(const std::filesystem::path& file, engine::OpenMode mode) {
  return std::make_unique<Stream>(full_, file, disk_.Open(file, mode));
}

void FillableDisk::CreateFolder(const std::filesystem::path& folder) {
  // A folder that exists takes no more room, so asking for it again passes on a full disk.
  if (*full_ && !folder.empty() && !disk_.FolderExists(folder)) ThrowFull(folder);
  disk_.CreateFolder(folder);
}

}  // namespace drive
