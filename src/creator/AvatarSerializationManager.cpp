/*
 * Keeps the players' avatars in memory by character id and turns them into the bytes of one save
 * file and back. Changes go through SaveAvatarData and ClearAvatarData, which mark the store as
 * unwritten and raise an event. They also queue scene objects to be trashed or copied afresh, and
 * that work waits until Contents runs for the next save.
 */
#include "creator/AvatarSerializationManager.h"

#include "frame/ErrorHandlingUtils.h"
#include "frame/Extensions.h"
#include "frame/PlaysetScene.h"
#include "persistence/BinaryStream.h"
#include "persistence/PlaysetSceneSaveUtils.h"
#include "persistence/StateIO.h"

// Written at the head of each file. Parse accepts 1 to 39 and hands the number to
// AvatarFeatureSet::Load, so older layouts can still be read; 0 or 40 is refused.
constexpr int kAvatarFileVersion = 39;

AvatarSerializationManager& AvatarSerializationManager::GetSharedInstance() {
  // If the disk fails here, the next call tries again: an empty store must never be written over the file.
  static AvatarSerializationManager instance = [] {
    AvatarSerializationManager loaded;
    loaded.Load();
    return loaded;
  }();
  return instance;
}

void AvatarSerializationManager::Load() {
  // Stands outside the try and ahead of the clearing: if reading throws, the store and the queues
  // stay as they were and the file isn't set aside. Only content that can't be parsed leads to
  // that.
  std::string bytes = StateIO::ReadAvatars();
  // The resets that were pending were of the characters as they stood before: the store read now has none.
  avatarSaveDatas_.Clear();
  avatarsToReset_.Clear();
  idsToDelete_.Clear();
  try {
    Parse(bytes, avatarSaveDatas_);
  } catch (const std::exception& error) {
    Log::Error("Failed reading binary stream from avatar save file :{}\nwill reset the save file", error.what());
    ErrorHandlingUtils::SendDiagnosticsEvent("Read File Failed", "Error while reading avatar data ", error.what());
    StateIO::SetAside({FilePaths::GetAvatarSaveFilePath()});
  }
}

void AvatarSerializationManager::Parse(std::string_view bytes, Avatars& avatars) {
  // No bytes means no avatars, not a damaged file.
  if (bytes.empty()) return;
  BinaryReader reader(bytes);
  int version = reader.Read<int32_t>();
  // No build wrote another: what holds one, or more than its avatars, is not an avatar file.
  if (version < 1 || version > kAvatarFileVersion)
    throw FormatError(fmt::format("The avatar file's version {} is none that a build writes", version));
  for (int count = reader.ReadCount(); count > 0; --count) {
    AvatarFeatureSet avatar = AvatarFeatureSet::Load(version, reader);
    avatars.Add(avatar.CharacterID, avatar);
  }
  if (!reader.Rest().empty())
    throw FormatError(fmt::format("The avatar file holds {} bytes after its last avatar", reader.Rest().size()));
}

void AvatarSerializationManager::Save() { Write(Contents()); }

void AvatarSerializationManager::Write(std::string_view contents) {
  StateIO::SaveAvatars(contents);
  // Reached only if SaveAvatars returns, so a write that throws leaves the store marked as
  // unwritten.
  unwritten_ = false;
}

std::string AvatarSerializationManager::Contents() {
  // Building the contents is not a mere read: it carries out the queued resets first. The order
  // after that, version, count, then avatars, has to match Parse.
  FlushAvatarResets();
  BinaryWriter writer;
  writer.Write<int32_t>(kAvatarFileVersion);
  writer.Write<int32_t>(avatarSaveDatas_.Count());
  for (const auto& [id, avatar] : avatarSaveDatas_) avatar.Save(writer);
  return std::string(writer.Bytes());
}

std::optional<AvatarFeatureSet> AvatarSerializationManager::GetSaveDataForCharacterID(const IDcomponent& id) const {
  const AvatarFeatureSet* avatar = avatarSaveDatas_.Find(id);
  return avatar ? std::optional(*avatar) : std::nullopt;
}

void AvatarSerializationManager::SaveAvatarData(const AvatarFeatureSet& avatar, bool resetInstantiatedAvatar) {
  if (resetInstantiatedAvatar) {
    ListExtensions::AddDistinct(avatarsToReset_, avatar.CharacterID);
    // Must run before the new data is stored, because it looks up the clothes, hat and mask ids in
    // the old entry. ClearAvatarData resets before removing for the same reason.
    ResetInstantiatedObjects(avatar.CharacterID);
  }
  avatarSaveDatas_.Set(avatar.CharacterID, avatar);
  unwritten_ = true;
  ++changes_;
  // Raised last, so listeners that ask for this character get the new data.
  OnAvatarSaved.Raise(avatar.CharacterID);
}

void AvatarSerializationManager::ClearAvatarData(IDcomponent id) {
  ResetInstantiatedObjects(id);
  avatarSaveDatas_.Remove(id);
  unwritten_ = true;
  ++changes_;
  OnAvatarRemoved.Raise(id);
}

void AvatarSerializationManager::ResetAllCurrentOverrides() {
  for (AvatarFeatureSet& avatar : avatarSaveDatas_.Values()) {
    avatar.ResetCurrentOverrides();
    avatar.ResetInstantiatedIDs();
    SaveAvatarData(avatar, false);
  }
}

void AvatarSerializationManager::ResetInstantiatedObjects(const IDcomponent& id) {
  ListExtensions::AddDistinct(idsToDelete_, id);
  const AvatarFeatureSet* avatar = avatarSaveDatas_.Find(id);
  if (!avatar) return;
  for (const auto& item : {avatar->InstantiatedClothesID, avatar->InstantiatedHatID, avatar->InstantiatedMaskID}) {
    // Items with a SceneID of 0 are passed over, as are those never set.
    if (item && item->SceneID != 0) ListExtensions::AddDistinct(idsToDelete_, *item);
  }
}

void AvatarSerializationManager::FlushAvatarResets() {
  // The lists are emptied first, so that a reset which fails does not fail every later save as well.
  PlaysetSceneSaveUtils::TrashIDs(std::exchange(idsToDelete_, {}));
  // Comes after the trashing because a character being reset has its id in both lists; the other
  // way round, the fresh copy would be trashed.
  for (const IDcomponent& id : std::exchange(avatarsToReset_, {}))
    PlaysetSceneSaveUtils::CopySICCHierarchyFromOriginalScene(id, PlaysetScene::SidewalkScene());
}
