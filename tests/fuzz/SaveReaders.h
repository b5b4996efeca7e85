#pragma once

#include "creator/AvatarSerializationManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/Md5.h"
#include "engine/storage/Preferences.h"
#include "homedesigner/exterior/HomeDesignerDistrictController.h"
#include "host/ServiceSettings.h"
#include "online/gifts/GiftsSaveData.h"
#include "online/server/KeloServerCache.h"
#include "persistence/FilePaths.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/PlaysetSceneSaveUtils.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/TestWorld.h"

/// Feeds arbitrary bytes to the readers of the save files. They may refuse them, but never crash or hang.
class SaveReaders {
 public:
  SaveReaders() { Assets::Register(AvatarColorSwatchHub::RESOURCE_PATH, Assets::Create<AvatarColorSwatchHub>()); }

  /// `reader` is the name of a folder of corpus/. Tells whether the bytes were accepted.
  bool Read(std::string_view reader, std::string_view bytes) {
    try {
      if (reader == "metadata") return ReadMetaData(bytes);
      if (reader == "preferences") return ReadPreferences(bytes);
      if (reader == "settings") ServiceSettings::Parse(bytes);
      if (reader == "commit") return FinishCommit(bytes);
      if (reader == "servercache") return ReadServerCache(bytes);
      if (reader == "district") return ReadDistrict(bytes);
      if (reader == "location") ReadLocation(bytes, "Park.dqxs");
      if (reader == "legacy") ReadLocation(bytes, "Park.dat");
      if (reader == "gift") GiftsSaveData::Load(bytes).Save();
      if (AvatarSerializationManager::Avatars avatars; reader == "avatar")
        AvatarSerializationManager::Parse(bytes, avatars);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

 private:
  /// Read as at launch. One that makes no sense is set aside; what is written after it must read back.
  bool ReadPreferences(std::string_view bytes) {
    world_.Restart(shipped_->Copy());
    const std::filesystem::path file = Files::DataFolder() / "preferences.json";
    Files::Write(file, bytes);
    Preferences::Unload();
    Preferences::Has("");
    bool accepted = Files::Disk().Exists(file);
    Preferences::SetInt("fuzzed", 7);
    Preferences::Flush();
    Preferences::Unload();
    if (Preferences::GetInt("fuzzed") != 7) std::abort();
    return accepted;
  }

  /// A marker found at launch: whatever it says, it is finished and goes, and nothing outside the folder of the
  /// location files changes but the gift file.
  bool FinishCommit(std::string_view bytes) {
    world_.Restart(shipped_->Copy());
    const std::filesystem::path folder = FilePaths::BasePathForActiveStates();
    for (const char* name : {"Park.dqxs", "Park.dqxs.tmp", "commit.tmp"}) Files::Write(folder / name, name);
    const std::filesystem::path gifts = FilePaths::GetGiftsSaveFilePath(), giftsTemporary = gifts.string() + ".tmp";
    Files::Write(giftsTemporary, "");
    Files::Write(folder / "commit", bytes);
    auto elsewhere = [&] {
      std::vector<std::filesystem::path> files = world_.Disk->AllFiles();
      std::erase_if(files, [&](const auto& file) {
        return file.parent_path() == folder || file == gifts || file == giftsTemporary;
      });
      return files;
    };
    std::vector<std::filesystem::path> before = elsewhere();
    VimoSerialization::DeferredWriting().FinishPendingCommit();
    if (Files::Disk().Exists(folder / "commit") || elsewhere() != before) std::abort();
    return DeferredWritingContext::ReadMarker(bytes).unusable == 0;
  }

  /// A reply of the game server kept from the last launch, for the request "fuzzed".
  static bool ReadServerCache(std::string_view bytes) {
    Files::Write(KeloServerCache::GetCacheRootDirectory() / (Md5::Hex("fuzzed") + ".json"), bytes);
    return KeloServerCache::GetCachedJSONResponse("fuzzed", -1).has_value();
  }

  /// The home designer's district: what makes no sense is refused and set aside, and what was read before the damage
  /// is kept. Each on a disk of its own, which the damaged files would fill up.
  bool ReadDistrict(std::string_view bytes) {
    world_.Restart(shipped_->Copy());
    List<HomeDesigner::Exterior::HomeDesignerDistrictModel::StoredEntry> entries;
    const bool whole = HomeDesigner::Exterior::HomeDesignerDistrictModel::Decode(bytes, entries);
    const std::filesystem::path file = HomeDesigner::Exterior::HomeDesignerDistrictController::DefaultSaveFilePath();
    Files::Write(file, bytes);
    HomeDesigner::Exterior::HomeDesignerDistrictController controller("Fuzzed");
    controller.Save(file);
    return whole;
  }

  static bool ReadMetaData(std::string_view bytes) {
    GlobalSaveMetaData::ClearAllData();
    bool accepted = GlobalSaveMetaData::Read(bytes) || GlobalSaveMetaData::ReadLegacyFormat(bytes);
    GlobalSaveMetaData::Save();
    return accepted;
  }

  /// A JSON text is compressed first, so that a fuzzer gets past the checksum. The file's name tells its format.
  void ReadLocation(std::string_view bytes, const std::filesystem::path& file) {
    world_.Restart(shipped_->Copy());
    park_->GetOrPopulateActiveStateDict().Clear();
    const bool compress = bytes.starts_with('{') && file.extension() == ".dqxs";
    VimoSerialization::Instance()->ReadScene(park_, false, compress ? Gzip::Compress(bytes) : std::string(bytes), file);
    PlaysetSceneSaveUtils::ResolveRemoteTrashes(park_);

    std::string written = SceneFile::Encode(park_->GetOrPopulateActiveStateDict().Values(), 0);
    [&]() noexcept { SceneFile::Decode(written); }();  // What the game writes, it must be able to read.
  }

  TestWorld world_;
  Shared<PlaysetScene> park_ = world_.AddLocation("Park", Data::Array{TestWorld::Prop("Ball", {"Park", 1}, {1, 0})});
  std::shared_ptr<FakeDisk> shipped_ = world_.Disk->Copy();
};
