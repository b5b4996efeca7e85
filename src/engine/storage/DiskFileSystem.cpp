#include "engine/storage/DiskFileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/OfThisProcess.h"

namespace engine {
namespace {

[[noreturn]] void ThrowDiskError(std::string_view operation, const std::filesystem::path& path,
                                 std::error_code reason = {errno, std::generic_category()}) {
  throw FileError(fmt::format("Cannot {} {}: {}", operation, path.string(), reason.message()));
}

/// A path that cannot be looked at is an error: taking it for missing would make a save look deleted.
std::filesystem::file_type TypeOnDisk(const std::filesystem::path& path) {
  std::error_code error;
  const auto type = std::filesystem::status(path, error).type();
  if (error && type != std::filesystem::file_type::not_found) ThrowDiskError("look at", path, error);
  return type;
}

class DiskStream final : public FileStream {
 public:
  DiskStream(const std::filesystem::path& path, int flags)
      : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) ThrowDiskError("open", path_);
  }
  DiskStream(const DiskStream&) = delete;
  DiskStream& operator=(const DiskStream&) = delete;
  ~DiskStream() override { ::close(descriptor_); }

  size_t ReadAt(uint64_t offset, std::span<char> buffer) override {
    size_t done = 0;
    while (done < buffer.size()) {
      const ssize_t count =
          TEMP_FAILURE_RETRY(::pread(descriptor_, buffer.data() + done, buffer.size() - done, offset + done));
      if (count < 0) ThrowDiskError("read", path_);
      if (count == 0) break;
      done += count;
    }
    return done;
  }

  void WriteAt(uint64_t offset, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(::pwrite(descriptor_, bytes.data(), bytes.size(), offset));
      if (count < 0) ThrowDiskError("write", path_);
      bytes.remove_prefix(count);
      offset += count;
    }
  }

  uint64_t Length() override {
    struct stat status;
    if (::fstat(descriptor_, &status) != 0) ThrowDiskError("measure", path_);
    return status.st_size;
  }

  void SetLength(uint64_t length) override {
    if (TEMP_FAILURE_RETRY(::ftruncate(descriptor_, length)) != 0) ThrowDiskError("resize", path_);
  }

  void Sync() override {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (TEMP_FAILURE_RETRY(::fsync(descriptor_)) != 0 && errno != EINVAL) ThrowDiskError("sync", path_);
  }

 private:
  std::filesystem::path path_;
  int descriptor_;
};

/// Threads kept for syncs, which wait for the disk together, each on a thread of its own, and so take as long as the
/// slowest of them: a thread is made for a sync only once, and waits for the next save's.
class SyncingThreads {
 public:
  /// Runs each of the work in `together`, which must not throw, the calling thread one of them, and returns once all
  /// are done. Where no thread can be made, the calling thread does what is left in turn.
  void RunTogether(std::span<const std::function<void()>> together) {
    std::lock_guard one(running_);  // One call at a time.
    {
      std::lock_guard lock(mutex_);
      work_ = together;
      next_ = 0;
      left_ = together.size();
      while (threads_ + 1 < together.size() && threads_ < kMostThreads) {
        try {
          std::thread([this] { Serve(); }).detach();
          ++threads_;
        } catch (const std::system_error&) {
          break;
        }
      }
    }
    workCame_.notify_all();
    std::unique_lock lock(mutex_);
    while (next_ < work_.size()) RunNext(lock);
    allDone_.wait(lock, [&] { return left_ == 0; });
    work_ = {};
  }

 private:
  static constexpr size_t kMostThreads = 15;

  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      workCame_.wait(lock, [&] { return next_ < work_.size(); });
      RunNext(lock);
    }
  }

  void RunNext(std::unique_lock<std::mutex>& lock) {
    const std::function<void()>& work = work_[next_++];
    lock.unlock();
    work();
    lock.lock();
    if (--left_ == 0) allDone_.notify_all();
  }

  std::mutex running_, mutex_;
  std::condition_variable workCame_, allDone_;
  std::span<const std::function<void()>> work_;
  size_t next_ = 0, left_ = 0, threads_ = 0;
};

/// Closes files on a thread of its own, for a close that may have to free what a file held.
class ClosingThread {
 public:
  /// Where no thread can be made, the file is closed at once.
  void Close(int descriptor) {
    {
      std::lock_guard lock(mutex_);
      if (StartOnce(started_, [this] { Serve(); })) {
        waiting_.push_back(descriptor);
        descriptor = -1;
      }
    }
    if (descriptor >= 0) ::close(descriptor);
    came_.notify_one();
  }

 private:
  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      came_.wait(lock, [&] { return !waiting_.empty(); });
      const std::vector<int> closing = std::exchange(waiting_, {});
      lock.unlock();
      for (int descriptor : closing) ::close(descriptor);
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable came_;
  std::vector<int> waiting_;
  bool started_ = false;
};

}  // namespace

std::unique_ptr<FileStream> DiskFileSystem::Open(const std::filesystem::path& file, OpenMode mode) {
  const int flags = mode == OpenMode::Read ? O_RDONLY : mode == OpenMode::ReadWrite ? O_RDWR : O_RDWR | O_CREAT;
  return std::make_unique<DiskStream>(file, flags);
}

bool DiskFileSystem::Exists(const std::filesystem::path& file) {
  return TypeOnDisk(file) == std::filesystem::file_type::regular;
}

bool DiskFileSystem::FolderExists(const std::filesystem::path& folder) {
  return TypeOnDisk(folder) == std::filesystem::file_type::directory;
}

std::vector<std::filesystem::path> DiskFileSystem::List(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (!FolderExists(folder)) return files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (Exists(entry->path())) files.push_back(entry->path());
  }
  if (error) ThrowDiskError("list", folder, error);
  std::ranges::sort(files);
  return files;
}

void DiskFileSystem::CreateFolder(const std::filesystem::path& folder) {
  if (folder.empty() || FolderExists(folder)) return;
  CreateFolder(folder.parent_path());
  std::error_code error;
  std::filesystem::create_directory(folder, error);
  if (error) ThrowDiskError("create the folder", folder, error);
  SyncFolder(folder.parent_path());
}

void DiskFileSystem::Remove(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (error) ThrowDiskError("remove", path, error);
}

void DiskFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  // A file that the rename replaces is freed when its last name goes, in the rename itself, unless it is still
  // open: then the system frees it when it is closed, which is done beside whatever comes next. Nothing of what
  // the disk keeps depends on it.
  const int replaced = ::open(to.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (::rename(from.c_str(), to.c_str()) != 0) {
    const int reason = errno;
    if (replaced >= 0) ::close(replaced);
    ThrowDiskError("rename", from, {reason, std::generic_category()});
  }
  if (replaced >= 0) OfThisProcess<ClosingThread>().Close(replaced);
}

void DiskFileSystem::SyncFolder(const std::filesystem::path& folder) {
  DiskStream(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY).Sync();
}

void DiskFileSystem::SyncTogether(std::span<FileStream* const> files, std::span<const std::filesystem::path> folders) {
  std::vector<std::exception_ptr> failures(files.size() + folders.size());
  std::vector<std::function<void()>> syncs;
  syncs.reserve(failures.size());
  // Whatever a sync throws is kept for the caller: thrown on a syncing thread it would end the program, and on the
  // calling one it would leave the others working on what is gone.
  auto attempt = [&](size_t index, auto sync) {
    syncs.emplace_back([&failures, index, sync] {
      try {
        sync();
      } catch (...) {
        failures[index] = std::current_exception();
      }
    });
  };
  for (size_t index = 0; index < files.size(); ++index) attempt(index, [file = files[index]] { file->Sync(); });
  for (size_t index = 0; index < folders.size(); ++index)
    attempt(files.size() + index, [this, &folder = folders[index]] { SyncFolder(folder); });
  OfThisProcess<SyncingThreads>().RunTogether(syncs);
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace engine
