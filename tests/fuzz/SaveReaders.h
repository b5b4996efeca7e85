#pragma once

#include "creator/AvatarSerializationManager.h"
#include "engine/storage/Gzip.h"
#include "online/gifts/GiftsSaveData.h"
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
