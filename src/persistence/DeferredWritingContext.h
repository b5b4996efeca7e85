#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/storage/FileSystem.h"

/// Lets the scene files of one save, and the gift file with them, replace the old ones all together or not at all,
/// whenever the power goes; a reset's removal of a scene's files goes with them.
///
/// They are written and synced under temporary names. Then a marker that lists them is put in place: from that
/// moment the save counts, and whoever finds the marker finishes the renames and the removals. A scene's file is
/// named in the marker by its name alone, as it always was; the gift file by its path in the data folder; a file to
/// remove by "remove " and its name, which can only be a scene's file of the active-state folder.
class DeferredWritingContext {
 public:
  /// What a commit marker says: the save files that it names, as it names them, and how many of its lines name none,
  /// as a damaged marker's may.
  struct Marker {
    engine::List<std::string> files;
    /// The names of the scene files that go.
    engine::List<std::string> removals;
    int unusable = 0;
  };
  static Marker ReadMarker(std::string_view text);

  /// Where to write and sync what is to replace `target`, a file of the active-state folder or the gift file.
  std::filesystem::path GetWritePath(const std::filesystem::path& target);
  /// Has a scene's file of the active-state folder, current or legacy, go at the commit, in place of any write to it.
  void RemoveAtCommit(const std::filesystem::path& target);
  /// Puts the marker in place, and finishes the commit. `unsynced` are the commit's files that have been written
  /// but not synced: they are synced together with the marker's text, all of them before the marker stands.
  void PerformOverwrites(std::span<engine::FileStream* const> unsynced = {});
  /// For a save that failed. Unless its commit had begun, its temporary files are of no more use, and go.
  void Forget();
  /// Must precede any other use of the active-state folder and of the gift file.
  void FinishPendingCommit();
  /// At launch, once the commit is finished: what a save left half-written when the game ended goes.
  void RemoveLeftovers();

 private:
  /// While no marker stands, a temporary file is not part of any save. A disk that fails leaves them for later.
  void RemoveUnlessCommitting(const engine::List<std::filesystem::path>& temporaries);

  /// Before the first write or removal of a commit.
  void BeginCommit();

  engine::List<std::filesystem::path> targets_;
  engine::List<std::filesystem::path> removals_;
  /// A marker that was removed could still come back with a power cut.
  bool folderNeedsSync_ = true;
};
