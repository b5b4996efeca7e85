#pragma once

#include "creator/AvatarFeatureSet.h"
#include "frame/LoadingManager.h"

/// Tells the analytics what the child does in the creator: coming and going, and every character saved or deleted,
/// with a summary of its look.
class CreatorToolsEventTracker : public Behaviour {
 public:
  enum class Tool { CharacterCreator };

  static constexpr const char* kEventPrefix = "[Vimo Wexo] ";
  static inline Ref<CreatorToolsEventTracker> Instance;

  Tool tool = Tool::CharacterCreator;
  bool printEvents = true;
  std::string toolName, button;

  void TrackSaveCharacterEvent(const AvatarFeatureSet& featureSet);
  void TrackDeleteCharacterEvent(const IDcomponent& characterID);
  void TrackEvent(const std::string& eventName, const Data::Map& eventInfo);
  /// From 1, or -1 for a character of no slot.
  static int GetCharacterSlotNumber(const IDcomponent& characterID);
  static bool TryAddFeature(int id, const std::string& key, Data::Map& eventInfo, int defaultValue = 0);
  static bool TryAddColorSelection(const std::optional<AvatarColorSelection>& colorSelection, const std::string& key,
                                   Data::Map& eventInfo);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { startTime = Time::Now(); }
  void OnDestroyed() override;

 private:
  void OnLoadingCompleted(Shared<LoadingManager::LoadArgs> args);

  double startTime = 0;
};
