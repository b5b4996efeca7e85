/*
 * Builds the save files' paths from the data folder, and lists the active-state folder; building a
 * path does not touch the disk.
 */
#include "persistence/FilePaths.h"

#include "engine/Engine.h"
#include "engine/storage/Files.h"

namespace FilePaths {

using std::filesystem::path;

path BasePathForActiveStates() { return Files::DataFolder() / "active_state"; }

path ActiveStatePathForScene(std::string_view title, Format format) {
  if (title.empty()) {
    Log::Error("invalid scene title");
    return {};
  }
  // A title "Park" gives "active_state/Park.dqxs", or "active_state/Park.dat" for the legacy
  // format.
  return BasePathForActiveStates() / fmt::format("{}{}", title, format == Format::Legacy ? ".dat" : ".dqxs");
}

// The list is not filtered: temporary files and a commit marker can be in it beside the scenes'
// files.
std::vector<path> GetAllActiveStatePaths() { return Files::Disk().List(BasePathForActiveStates()); }

path GetGiftsSaveFilePath() { return Files::DataFolder() / "gifts" / "gift_save_data.dat"; }
path GetAvatarSaveFilePath() { return Files::DataFolder() / "avatars" / "avatar_save_data.dat"; }
path GetSaveMetaDataPath() { return Files::DataFolder() / "meta_data" / "save_meta_data.json"; }
path GetLegacySaveMetaDataPath() { return Files::DataFolder() / "meta_data" / "save_meta_data.dat"; }

}  // namespace FilePaths
