#pragma once

#include <optional>

#include "creator/AvatarFeatureSet.h"

/// The store of the characters that the child made, and their file.
class AvatarSerializationManager {
 public:
  using Avatars = Table<IDcomponent, AvatarFeatureSet>;

  Event<const IDcomponent&> OnAvatarSaved;
  Event<const IDcomponent&> OnAvatarRemoved;

  /// Reads the file at first use.
  static AvatarSerializationManager& GetSharedInstance();

  /// A damaged file is set aside; the avatars before the damage are kept. No reset is pending after it.
  void Load();
  /// Carries out the pending resets in the world's tables, then writes the file.
  void Save();
  /// Carries out the pending resets, and gives what `Save` writes.
  std::string Contents();
  /// Writes what `Contents` gave.
  void Write(std::string_view contents);
  /// The store has changed since the file was last written: a write failed, or none has been made.
  bool IsUnwritten() const { return unwritten_; }
  /// How often the store has changed: what `Contents` gives is the store until this changes.
  int Changes() const { return changes_; }
  /// What `Contents` gave when the store had changed `changes` times has been written elsewhere.
  void Written(int changes) {
    if (changes == changes_) unwritten_ = false;
  }
  /// Adds the avatars of a file's contents to `avatars`, and throws where it is damaged.
  static void Parse(std::string_view bytes, Avatars& avatars);

  std::optional<AvatarFeatureSet> GetSaveDataForCharacterID(const IDcomponent& id) const;
  bool HasSaveDataForCharacter(const IDcomponent& id) const { return avatarSaveDatas_.Contains(id); }
  /// With `resetInstantiatedAvatar`, the character and its items are made anew in the world at the next `Save`.
  void SaveAvatarData(const AvatarFeatureSet& avatar, bool resetInstantiatedAvatar);
  /// The character leaves the world at the next `Save`.
  void ClearAvatarData(IDcomponent id);
  /// Every avatar goes back to its look as created.
  void ResetAllCurrentOverrides();

 private:
  void ResetInstantiatedObjects(const IDcomponent& id);
  void FlushAvatarResets();

  Avatars avatarSaveDatas_;
  List<IDcomponent> avatarsToReset_;
  List<IDcomponent> idsToDelete_;
  bool unwritten_ = false;
  int changes_ = 0;
};
