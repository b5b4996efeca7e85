#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/storage/FileSystem.h"

/// A disk in memory that can fail and lose power. Install it with `Files::Replace`.
///
/// Every call that would reach a real disk counts as an operation. Contents are durable once their file is synced,
/// and names once their folder is. Folders themselves are durable at once.
class FakeDisk final : public engine::FileSystem {
 public:
  enum class Failure { Once, ForGood };

  /// Makes the operation fail that comes after `skipped` more have succeeded. A failing write stores half its bytes.
  void FailAfter(int skipped, Failure failure);
  /// Whether the failure that was asked for has happened.
  bool HasFailed() const { return hasFailed_; }
  /// Works again, keeping all that was written: what a killed program finds at its next start.
  void Mend() { failAt_.reset(); }
  /// Works again, having dropped all that was not synced.
  void CutPower();
  /// While full, what would take more room fails, as a full disk does: writing past a file's end, growing it, making a
  /// folder. Reading, renaming, removing and syncing work.
  void SetFull(bool full) { full_ = full; }
  /// A working disk with the same contents, for trying many failures from one starting point: what a program
  /// killed now leaves.
  std::shared_ptr<FakeDisk> Copy() const;
  /// A working disk with what has been synced: what a power cut now leaves.
  std::shared_ptr<FakeDisk> CopyAfterPowerCut() const;
  std::vector<std::filesystem::path> AllFiles() const;

  /// From now on it takes operations from several threads at once, as the operating system's disk does. Only the
  /// operations of this thread count for `FailAfter`; those of the others have counts of their own.
  void TakeWritesFromSeveralThreads();
  bool TakesWritesFromSeveralThreads() const override;
  /// The operations made on other threads than the one that called `TakeWritesFromSeveralThreads`.
  int OperationsOfOtherThreads() const;
  /// Holds the thread that comes to the other threads' operation numbered `operation`, counting from 0 and from
  /// now, before it does it, until `Release`.
  void HoldOtherThreadsAt(int operation);
  /// Returns once a thread is held.
  void WaitUntilHeld();
  void Release();

  std::unique_ptr<engine::FileStream> Open(const std::filesystem::path& file, engine::OpenMode mode) override;
  bool Exists(const std::filesystem::path& file) override;
  bool FolderExists(const std::filesystem::path& folder) override;
  std::vector<std::filesystem::path> List(const std::filesystem::path& folder) override;
  void CreateFolder(const std::filesystem::path& folder) override;
  void Remove(const std::filesystem::path& path) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void SyncFolder(const std::filesystem::path& folder) override;

 private:
  class Stream;
  struct Contents {
    std::string current, synced;
  };
  using Names = std::map<std::filesystem::path, std::shared_ptr<Contents>>;

  using Lock = std::unique_lock<std::mutex>;
  void Operate(Lock& lock, std::string_view operation);
  std::vector<std::filesystem::path> AllFilesLocked() const;
  /// Throws as a full disk does.
  void NeedRoom(const std::filesystem::path& path, uint64_t length, uint64_t more) const;
  void RenameFolder(const std::filesystem::path& from, const std::filesystem::path& to);
  /// A disk holding these folders and, synced, what `which` of each of `names` holds.
  std::shared_ptr<FakeDisk> CopyOf(const Names& names, std::string Contents::* which) const;

  Names names_, syncedNames_;
  std::set<std::filesystem::path> folders_;
  int operations_ = 0;
  std::optional<int> failAt_;
  Failure failure_ = Failure::Once;
  bool hasFailed_ = false;
  bool full_ = false;

  mutable std::mutex mutex_;
  std::condition_variable heldOrReleased_;
  std::optional<std::thread::id> counted_;  ///< The one thread whose operations count, when several work.
  int othersOperations_ = 0;
  std::optional<int> holdAt_;
  bool held_ = false;
};
