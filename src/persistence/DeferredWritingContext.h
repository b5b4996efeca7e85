#pragma once

#include <filesystem>

#include "engine/core/List.h"

/// Lets the scene files of one save replace the old ones all together or not at all, whenever the power goes.
///
/// They are written and synced under temporary names. Then a marker that lists them is put in place: from that
/// moment the save counts, and whoever finds the marker finishes the renames.
class DeferredWritingContext {
 public:
  /// Where to write and sync what is to replace `target`, a file of the active-state folder.
  std::filesystem::path GetWritePath(const std::filesystem::path& target);
  void PerformOverwrites();
  /// For a save that failed.
  void Forget() { targets_.Clear(); }
  /// Must precede any other use of the active-state folder.
  void FinishPendingCommit();

 private:
  engine::List<std::filesystem::path> targets_;
  /// A marker that was removed could still come back with a power cut.
  bool folderNeedsSync_ = true;
};
