/*
 * Shares open file streams between callers by path, in a priority queue of limited capacity.
 * Acquiring takes an entry out of the queue or opens a new one, counts the use and queues it; the
 * handle's destructor takes the use back. Both follow the same order of remove, change, enqueue,
 * because an entry's rank comes from its own fields. Handles co-own their entry, so a stream can
 * outlive its place in the queue.
 */
#include "persistence/CachedFileStreamPool.h"

#include "engine/Engine.h"
#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/Files.h"

struct CachedFileStreamPool::Entry {
  std::filesystem::path path;
  std::unique_ptr<FileStream> stream;
  bool writable = false;
  // These two rank it, so they change only while it is out of the queue.
  int references = 0;
  uint64_t lastAcquired = 0;
};

bool CachedFileStreamPool::MoreNeeded::operator()(const std::shared_ptr<Entry>& a,
                                                  const std::shared_ptr<Entry>& b) const {
  // More references rank first, then the later acquisition. Of entries with (references,
  // lastAcquired) of (1, 1), (0, 5) and (0, 3), the last is the first to be dropped.
  return std::tie(a->references, a->lastAcquired) > std::tie(b->references, b->lastAcquired);
}

CachedFileStreamPool::CachedFileStream::~CachedFileStream() {
  // A moved-from handle holds no entry, so a use is handed back once. The pool is held by plain
  // pointer and must outlive the handles it gave out.
  if (entry_) pool_->Release(entry_);
}

FileStream& CachedFileStreamPool::CachedFileStream::Stream() const { return *entry_->stream; }

int CachedFileStreamPool::CachedFileStream::ReferenceCount() const { return entry_->references; }

CachedFileStreamPool::CachedFileStream CachedFileStreamPool::Acquire(const std::filesystem::path& path,
                                                                     IfMissing ifMissing) {
  bool toWrite = ifMissing == IfMissing::Create;
  std::shared_ptr<Entry> entry = TakeOpen(path);
  // A read-only entry wanted for writing has already left the queue here, and the new one takes
  // its place; earlier holders keep the old stream.
  if (!entry || (toWrite && !entry->writable)) {
    std::unique_ptr<FileStream> stream = OpenFile(path, ifMissing);
    if (!stream) return {};
    // Checked after opening, because a retried open empties the queue.
    if (open_.Count() == open_.Capacity()) open_.Dequeue();
    entry = std::make_shared<Entry>(Entry{path, std::move(stream), toWrite});
  }
  // A reused stream stands where its last user left it, and one from the package has just been
  // read through.
  entry->stream->Position = 0;
  entry->lastAcquired = ++acquisitions_;
  ++entry->references;
  open_.Enqueue(entry);
  return {*this, entry};
}

void CachedFileStreamPool::Close(const std::filesystem::path& path) { TakeOpen(path); }

std::string CachedFileStreamPool::ListOpenStreams() const {
  std::string lines;
  for (const std::shared_ptr<Entry>& entry : open_) lines += entry->path.string() + "\n";
  return lines;
}

std::shared_ptr<CachedFileStreamPool::Entry> CachedFileStreamPool::TakeOpen(const std::filesystem::path& path) {
  for (int i = 0; i < open_.Count(); ++i) {
    if (std::shared_ptr<Entry> entry = open_[i]; entry->path == path) {
      open_.Remove(i);
      return entry;
    }
  }
  return nullptr;
}

void CachedFileStreamPool::Release(const std::shared_ptr<Entry>& entry) {
  int index = open_.FindIndex(entry);
  // An entry that was dropped, closed or replaced while in use must not come back into the queue.
  // Its stream goes with the last handle.
  if (index < 0) return;
  open_.Remove(index);
  --entry->references;
  open_.Enqueue(entry);
}

std::unique_ptr<FileStream> CachedFileStreamPool::OpenFile(const std::filesystem::path& path, IfMissing ifMissing) {
  if (ifMissing == IfMissing::Create) {
    Files::Disk().CreateFolder(path.parent_path());
    return TryCreateFileStream(path, OpenMode::Create);
  }
  return Files::Disk().Exists(path) ? TryCreateFileStream(path, OpenMode::Read) : FetchFromPackage(path);
}

std::unique_ptr<FileStream> CachedFileStreamPool::TryCreateFileStream(const std::filesystem::path& path,
                                                                      OpenMode mode) {
  try {
    return Files::Disk().Open(path, mode);
  } catch (const FileError& error) {
    Log::Error("{}\n\nWill release all cached file streams and try again", error.what());
    // This destroys the streams that no handle uses, which may free what the open lacked. A second
    // failure reaches the caller.
    ReleaseAll();
    return Files::Disk().Open(path, mode);
  }
}

std::unique_ptr<FileStream> CachedFileStreamPool::FetchFromPackage(const std::filesystem::path& path) {
  std::string relative = path.lexically_relative(Files::DataFolder());
  std::optional<std::filesystem::path> shipped = Files::PackagePath(relative);
  if (!shipped) return nullptr;

  std::unique_ptr<FileStream> stream = DiskFileSystem().Open(*shipped, OpenMode::Read);
  try {
    Files::WriteAtomically(path, stream->ReadToEnd());
  } catch (const FileError& error) {
    // A full disk must not keep the child out of a location: the package's own file serves as well.
    Log::Warning("Could not keep a copy of {}: {}", relative, error.what());
  }
  // The package's stream is returned even when the copy succeeded; later opens find the copy on
  // disk.
  return stream;
}
