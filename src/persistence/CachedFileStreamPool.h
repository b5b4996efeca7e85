#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/FileSystem.h"
#include "frame/PriorityQueue.h"

/// Keeps the save files that were used last open.
class CachedFileStreamPool {
  struct Entry;

 public:
  /// The use of an open file, handed back when destroyed. It tests false when there is no such file.
  class CachedFileStream {
   public:
    CachedFileStream() = default;
    CachedFileStream(CachedFileStream&&) = default;
    CachedFileStream& operator=(CachedFileStream&&) = delete;
    ~CachedFileStream();

    explicit operator bool() const { return entry_ != nullptr; }
    engine::FileStream& Stream() const;
    int ReferenceCount() const;

   private:
    friend class CachedFileStreamPool;
    CachedFileStream(CachedFileStreamPool& pool, std::shared_ptr<Entry> entry) : pool_(&pool), entry_(entry) {}

    CachedFileStreamPool* pool_ = nullptr;
    std::shared_ptr<Entry> entry_;
  };

  /// A file that is fetched is copied from the same path in the package. Only `Create` opens a file for writing.
  enum class IfMissing { FetchFromPackage, Create };

  explicit CachedFileStreamPool(int capacity) : open_(capacity) {}

  /// The file, rewound. Throws `FileError`.
  CachedFileStream Acquire(const std::filesystem::path& path, IfMissing ifMissing = IfMissing::FetchFromPackage);
  /// Needed before a file is replaced, moved or deleted. Whoever is using it can finish.
  void Close(const std::filesystem::path& path);
  void ReleaseAll() { open_.Clear(); }
  /// A line for each open file, the next to be closed last.
  std::string ListOpenStreams() const;

 private:
  struct MoreNeeded {
    bool operator()(const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) const;
  };

  std::shared_ptr<Entry> TakeOpen(const std::filesystem::path& path);
  std::unique_ptr<engine::FileStream> OpenFile(const std::filesystem::path& path, IfMissing ifMissing);
  std::unique_ptr<engine::FileStream> TryCreateFileStream(const std::filesystem::path& path, engine::OpenMode mode);
  std::unique_ptr<engine::FileStream> FetchFromPackage(const std::filesystem::path& path);
  void Release(const std::shared_ptr<Entry>& entry);

  PriorityQueue<std::shared_ptr<Entry>, MoreNeeded> open_;
  uint64_t acquisitions_ = 0;
};
