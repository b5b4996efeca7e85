/*
 * Sets the hair and beard ids to 0 in scenes whose save file has the version sought, writes the
 * scenes out and records in the preferences that this was done. Patch does not ask IsEligible
 * itself, so the caller has to.
 */
#include "persistence/Wexo182HairLivepatch.h"

#include "characters/HairSpot.h"
#include "engine/storage/Preferences.h"
#include "frame/PlaysetScene.h"
#include "persistence/BinaryStream.h"
#include "persistence/StateIO.h"
#include "persistence/VimoSerialization.h"

namespace Wexo182HairLivepatch {

constexpr const char* kAppliedKey = "has_applied_hair_182_livepatch";
constexpr int kFaultyVersion = 13;

static int ReadSaveFileVersion(const std::string& title) {
  std::optional<std::string> bytes = StateIO::ReadActiveState(title);
  // A scene that was never saved, as at the first launch, has nothing to patch.
  if (!bytes) Log::Info("No save file at {} yet", FilePaths::ActiveStatePathForScene(title).string());
  // A missing file, or one under 4 bytes, gives -1, which matches no version and so skips the
  // scene.
  return bytes && bytes->size() >= sizeof(int32_t) ? BinaryReader(*bytes).Read<int32_t>() : -1;
}

bool IsEligible() { return Preferences::GetInt(kAppliedKey) == 0; }

void Patch(const List<Shared<PlaysetScene>>& scenes) {
  for (const Shared<PlaysetScene>& scene : scenes) {
    if (int version = ReadSaveFileVersion(scene->Title); version != kFaultyVersion) {
      Log::Info("No need to patch scenes saved at version {0}, skipping", version);
      continue;
    }
    for (const auto& [id, record] : scene->GetOrPopulateActiveStateDict()) {
      if (auto hair = record.As<HairSpot::SerializableHairSpot>()) hair->HairAssetID = hair->BeardAssetID = 0;
    }
  }
  // Skipped scenes are written too. The preference is set last, so an interruption before it
  // leaves the patch eligible.
  for (const Shared<PlaysetScene>& scene : scenes) VimoSerialization::Instance()->WriteScene(scene);
  Preferences::SetInt(kAppliedKey, 1);
}

}  // namespace Wexo182HairLivepatch
