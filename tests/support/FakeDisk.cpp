/*
 * Keeps files in memory as two maps from names to contents, one for the present and one for what a
 * power cut would leave. Both maps share the same contents objects, each holding its current and
 * its synced bytes, so syncing a file and syncing its folder take effect separately. Calls take
 * the mutex and pass through `Operate`, which counts them and makes the chosen one fail or wait;
 * the change to the maps or bytes comes after it, except for the first half of a write.
 */
#include "tests/support/FakeDisk.h"

#include <algorithm>

namespace {

// Compares whole path components: "/a/b/c" and "/a/b" itself are at or below "/a/b", but "/a/bc"
// is not.
bool IsAtOrBelow(const std::filesystem::path& path, const std::filesystem::path& folder) {
  return std::ranges::mismatch(folder, path).in1 == folder.end();
}

}  // namespace

// Shares the contents rather than looking them up by name, so it goes on working after its file is
// renamed or removed. It refers to the disk, which must outlive it.
class FakeDisk::Stream final : public engine::FileStream {
 public:
  Stream(FakeDisk& disk, std::filesystem::path path, std::shared_ptr<Contents> contents)
      : disk_(disk), path_(std::move(path)), contents_(std::move(contents)) {}

  size_t ReadAt(uint64_t offset, std::span<char> buffer) override {
    Lock lock(disk_.mutex_);
    disk_.Operate(lock, "read");
    // Past the end, `copy` would throw, hence the check. Near it the read is short: 10 bytes,
    // offset 8 and a buffer of 4 give 2.
    return offset > contents_->current.size() ? 0 : contents_->current.copy(buffer.data(), buffer.size(), offset);
  }

  void WriteAt(uint64_t offset, std::string_view bytes) override {
    Lock lock(disk_.mutex_);
    disk_.NeedRoom(path_, contents_->current.size(), offset + bytes.size());
    // Stores half before `Operate` can throw, so a failing write of 10 bytes leaves its first 5.
    // Once the disk has failed for good, the operation number is beyond `failAt_` and later writes
    // leave nothing. On success the full write below covers the half.
    if (!disk_.failAt_ || disk_.operations_ <= *disk_.failAt_) Store(offset, bytes.substr(0, bytes.size() / 2));
    disk_.Operate(lock, "write");
    Store(offset, bytes);
  }

  uint64_t Length() override {
    Lock lock(disk_.mutex_);
    disk_.Operate(lock, "measure");
    return contents_->current.size();
  }

  void SetLength(uint64_t length) override {
    Lock lock(disk_.mutex_);
    disk_.NeedRoom(path_, contents_->current.size(), length);
    disk_.Operate(lock, "resize");
    contents_->current.resize(length);
  }

  void Sync() override {
    Lock lock(disk_.mutex_);
    disk_.Operate(lock, "sync");
    contents_->synced = contents_->current;
  }

 private:
  void Store(uint64_t offset, std::string_view bytes) {
    std::string& current = contents_->current;
    // Growing first keeps `offset` within the string, as `replace` needs. Writing 2 bytes at
    // offset 5 of a 3-byte file gives 7 bytes, with zeros at 3 and 4.
    current.resize(std::max(current.size(), offset + bytes.size()));
    current.replace(offset, bytes.size(), bytes);
  }

  FakeDisk& disk_;
  std::filesystem::path path_;
  std::shared_ptr<Contents> contents_;
};

void FakeDisk::FailAfter(int skipped, Failure failure) {
  Lock lock(mutex_);
  // An absolute number: after 7 operations, skipping 2 lets numbers 7 and 8 succeed and fails
  // number 9.
  failAt_ = operations_ + skipped;
  failure_ = failure;
  hasFailed_ = false;
}

void FakeDisk::CutPower() {
  Lock lock(mutex_);
  failAt_.reset();
  names_ = syncedNames_;
  // A file whose name was synced but whose bytes never were comes back empty.
  for (auto& [name, contents] : names_) contents->current = contents->synced;
}

std::shared_ptr<FakeDisk> FakeDisk::Copy() const {
  Lock lock(mutex_);
  return CopyOf(names_, &Contents::current);
}

std::shared_ptr<FakeDisk> FakeDisk::CopyAfterPowerCut() const {
  Lock lock(mutex_);
  return CopyOf(syncedNames_, &Contents::synced);
}

// Makes new contents objects, so writes to one disk never show on the other. Counts, a pending
// failure and fullness are not carried over. The caller holds the mutex.
std::shared_ptr<FakeDisk> FakeDisk::CopyOf(const Names& names, std::string Contents::* which) const {
  auto copy = std::make_shared<FakeDisk>();
  copy->folders_ = folders_;
  for (const auto& [name, contents] : names) {
    copy->names_[name] = std::make_shared<Contents>(Contents{(*contents).*which, (*contents).*which});
  }
  copy->syncedNames_ = copy->names_;
  return copy;
}

std::vector<std::filesystem::path> FakeDisk::AllFiles() const {
  Lock lock(mutex_);
  return AllFilesLocked();
}

// For callers that already hold the mutex, which cannot be locked twice by one thread.
std::vector<std::filesystem::path> FakeDisk::AllFilesLocked() const {
  std::vector<std::filesystem::path> files;
  for (const auto& [name, contents] : names_) files.push_back(name);
  return files;
}

std::unique_ptr<engine::FileStream> FakeDisk::Open(const std::filesystem::path& file, engine::OpenMode mode) {
  Lock lock(mutex_);
  Operate(lock, "open");
  if (!names_.contains(file)) {
    if (mode != engine::OpenMode::Create || !folders_.contains(file.parent_path())) {
      throw engine::FileError("Cannot open " + file.string());
    }
    // The new name is only in `names_`, so a power cut loses the file until its folder is synced.
    names_[file] = std::make_shared<Contents>();
  }
  return std::make_unique<Stream>(*this, file, names_[file]);
}

bool FakeDisk::Exists(const std::filesystem::path& file) {
  Lock lock(mutex_);
  Operate(lock, "look");
  return names_.contains(file);
}

bool FakeDisk::FolderExists(const std::filesystem::path& folder) {
  Lock lock(mutex_);
  Operate(lock, "look");
  return folders_.contains(folder);
}

std::vector<std::filesystem::path> FakeDisk::List(const std::filesystem::path& folder) {
  Lock lock(mutex_);
  Operate(lock, "list");
  auto files = AllFilesLocked();
  std::erase_if(files, [&](const auto& file) { return file.parent_path() != folder; });
  return files;
}

void FakeDisk::CreateFolder(const std::filesystem::path& folder) {
  Lock lock(mutex_);
  if (!folders_.contains(folder)) NeedRoom(folder, 0, 1);
  Operate(lock, "create a folder");
  // Adds the folder and its missing parents, stopping at the first that exists. At the root, the
  // parent is the path itself, which ends the loop too.
  for (auto path = folder; folders_.insert(path).second;) path = path.parent_path();
}

void FakeDisk::Remove(const std::filesystem::path& path) {
  Lock lock(mutex_);
  Operate(lock, "remove");
  const auto isInside = [&](const auto& entry) { return IsAtOrBelow(entry.first, path); };
  std::erase_if(names_, isInside);
  // Removing a folder is durable at once, along with the files in it. A single file stays in
  // `syncedNames_` until its folder is synced, so a power cut brings it back.
  if (std::erase_if(folders_, [&](const auto& folder) { return IsAtOrBelow(folder, path); })) {
    std::erase_if(syncedNames_, isInside);
  }
}

void FakeDisk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  Lock lock(mutex_);
  Operate(lock, "rename");
  if (!folders_.contains(to.parent_path()) || !(names_.contains(from) || folders_.contains(from))) {
    throw engine::FileError("Cannot rename " + from.string());
  }
  if (folders_.contains(from)) return RenameFolder(from, to);
  // `syncedNames_` keeps the old name and any file replaced at `to`, so a power cut before
  // `SyncFolder` undoes the rename.
  auto contents = names_.extract(from).mapped();
  names_[to] = std::move(contents);
}

// Moves the synced names as well, since folder changes are durable at once. `from` itself is
// treated apart because its relative path is ".", which would give "to/.".
void FakeDisk::RenameFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  const auto moved = [&](const std::filesystem::path& path) {
    return !IsAtOrBelow(path, from) ? path : path == from ? to : to / path.lexically_relative(from);
  };
  for (const auto& folder : std::exchange(folders_, {})) folders_.insert(moved(folder));
  for (Names* names : {&names_, &syncedNames_}) {
    for (const auto& [name, contents] : std::exchange(*names, {})) (*names)[moved(name)] = contents;
  }
}

void FakeDisk::SyncFolder(const std::filesystem::path& folder) {
  Lock lock(mutex_);
  Operate(lock, "sync a folder");
  if (!folders_.contains(folder)) throw engine::FileError("Cannot open " + folder.string());
  // Drops the folder's old names first, so that removals and renames become durable too.
  // Subfolders need a sync of their own.
  std::erase_if(syncedNames_, [&](const auto& entry) { return entry.first.parent_path() == folder; });
  for (const auto& entry : names_) {
    if (entry.first.parent_path() == folder) syncedNames_.insert(entry);
  }
}

void FakeDisk::NeedRoom(const std::filesystem::path& path, uint64_t length, uint64_t more) const {
  // Callers check this before `Operate`, so a refusal for lack of room does not count as an
  // operation.
  if (full_ && more > length) throw engine::FileError("Cannot write " + path.string() + ": No space left on device");
}

void FakeDisk::TakeWritesFromSeveralThreads() {
  Lock lock(mutex_);
  counted_ = std::this_thread::get_id();
}

bool FakeDisk::TakesWritesFromSeveralThreads() const {
  Lock lock(mutex_);
  return counted_.has_value();
}

int FakeDisk::OperationsOfOtherThreads() const {
  Lock lock(mutex_);
  return othersOperations_;
}

void FakeDisk::HoldOtherThreadsAt(int operation) {
  Lock lock(mutex_);
  holdAt_ = othersOperations_ + operation;
}

void FakeDisk::WaitUntilHeld() {
  Lock lock(mutex_);
  heldOrReleased_.wait(lock, [&] { return held_; });
}

void FakeDisk::Release() {
  Lock lock(mutex_);
  holdAt_.reset();
  held_ = false;
  heldOrReleased_.notify_all();
}

void FakeDisk::Operate(Lock& lock, std::string_view operation) {
  if (counted_ && std::this_thread::get_id() != *counted_) {
    // An unset `holdAt_` equals no number. Waiting gives up the mutex, so other threads can use
    // the disk, and the test can copy it, while this one is held.
    if (othersOperations_++ == holdAt_) {
      held_ = true;
      heldOrReleased_.notify_all();
      heldOrReleased_.wait(lock, [&] { return !held_; });
    }
    return;
  }
  const int number = operations_++;
  if (!failAt_ || number < *failAt_) return;
  // Otherwise `failAt_` stays, and each later counted operation fails until `Mend`, `CutPower` or
  // a new `FailAfter`.
  if (failure_ == Failure::Once) failAt_.reset();
  hasFailed_ = true;
  throw engine::FileError("The disk failed to " + std::string(operation));
}
