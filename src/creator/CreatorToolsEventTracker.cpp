/*
 * Builds named events with key and value pairs for the creator tool and hands them to ReachKit,
 * with TrackEvent as the one way out. The tool's entry is sent when a scene load completes and its
 * exit when the tracker is destroyed; both carry toolName, which OnCreate sets. The save event
 * starts from fixed entries and lets the TryAdd helpers append what differs from the defaults, so
 * its length varies with the look. Slot numbers are looked up in the shared list of created
 * characters at the moment of the call.
 */
#include "creator/CreatorToolsEventTracker.h"

#include "characters/CharacterFeatureHub.h"
#include "creator/AvatarInterfaceManager.h"
#include "creator/CharacterCreatorLoadArgs.h"
#include "creator/UserCreatedCharacterReferences.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/KeepBannerInfoAcrossScenesSorryForThis.h"
#include "kit/reachkit/Facade.h"

DESCRIBE_ENUM(CreatorToolsEventTracker::Tool, CharacterCreator);
DESCRIBE(CreatorToolsEventTracker, Behaviour, tool, printEvents, toolName, button);

namespace {

using ColorOf = AvatarColorCategory;

// An ID that is not in the list reads "Slot -1", as the lookup's result is printed unchanged.
std::string SlotText(const IDcomponent& id) {
  return fmt::format("Slot {}", CreatorToolsEventTracker::GetCharacterSlotNumber(id));
}

}  // namespace

void CreatorToolsEventTracker::OnCreate() {
  if (tool == Tool::CharacterCreator) toolName = "Character Creator Tool";
  Instance = this;
  LoadingManager::Instance()->CompletelyLoadedScene.Add(this, &CreatorToolsEventTracker::OnLoadingCompleted);
}

void CreatorToolsEventTracker::OnDestroyed() {
  // The manager can be gone before the tracker, and then there is nothing to unsubscribe from.
  if (const Ref<LoadingManager> loading = LoadingManager::Instance())
    loading->CompletelyLoadedScene.Remove(this, &CreatorToolsEventTracker::OnLoadingCompleted);
  // The cast drops the fraction, so a span of 75.9 is sent as "75".
  TrackEvent("Tool Exit",
             {{"Tool Name", toolName}, {"Duration", std::to_string(static_cast<int64_t>(Time::Now() - startTime))}});
  // Another tracker may have taken over as Instance in the meantime; it must stay.
  if (Instance == this) Instance = nullptr;
}

void CreatorToolsEventTracker::OnLoadingCompleted(Shared<LoadingManager::LoadArgs> args) {
  // Loads with other arguments, or with NotSet, leave button as it was, and the entry event is
  // still sent.
  if (auto creatorArgs = args.As<CharacterCreatorLoadArgs>()) {
    if (creatorArgs->EntryPointButton == CharacterCreatorLoadArgs::EntryButton::NotSet) {
      Log::Error("missing entryButton in CharacterCreatorLoadArgs");
    } else {
      button = std::string(EnumName(creatorArgs->EntryPointButton));
    }
  }
  const std::string entry = fmt::format("{} ({})", LoadingManager::PreviousSceneName,
                                        KeepBannerInfoAcrossScenesSorryForThis::GetCCBannerLastSavedProgressAsString());
  TrackEvent("Tool Entry", {{"Tool Name", toolName}, {"Entry Point", entry}, {"Button", button}});
}

void CreatorToolsEventTracker::TrackEvent(const std::string& eventName, const Data::Map& eventInfo) {
  // The prefix is joined on here, so callers pass bare names; the log below shows the bare name
  // too.
  Kelo::ReachKit::Facade::TrackEvent(kEventPrefix + eventName, eventInfo, !PlaysetPlugin::HasCustomTrackingPrefix());
  // printEvents governs only the log, as the event has been sent by now.
  if (!printEvents) return;
  std::string text = "Tracked event: " + eventName;
  for (const auto& [key, value] : eventInfo)
    text += fmt::format("\n{}: {}", key, value.IsText() ? value.AsText() : value.ToJson());
  Log::Info("{}", text);
}

int CreatorToolsEventTracker::GetCharacterSlotNumber(const IDcomponent& characterID) {
  const List<IDcomponent>& references = UserCreatedCharacterReferences::GetSharedInstance()->References;
  const int index = references.IndexOf(characterID);
  // Index 0 gives 1. A missing ID has a negative index, which must not turn into 0 through the
  // addition.
  return index >= 0 ? index + 1 : -1;
}

bool CreatorToolsEventTracker::TryAddFeature(int id, const std::string& key, Data::Map& eventInfo, int defaultValue) {
  // The false also tells TrackSaveCharacterEvent to leave out the matching colour.
  if (id == defaultValue) return false;
  const Ref<CharacterFeatureAsset> feature = CharacterFeatureHub::GetSharedInstance()->GetCharacterFeature(id);
  // An ID unknown to the hub is still reported, by its number: 412 becomes "412".
  eventInfo.emplace_back(key, feature ? feature->Name : std::to_string(id));
  return true;
}

bool CreatorToolsEventTracker::TryAddColorSelection(const std::optional<AvatarColorSelection>& colorSelection,
                                                    const std::string& key, Data::Map& eventInfo) {
  // Both the selection and its swatch may be missing; then the event gets no entry at all rather
  // than an empty one.
  if (!colorSelection || !colorSelection->ColorSwatch) return false;
  eventInfo.emplace_back(key, colorSelection->ColorSwatch->ID);
  return true;
}

void CreatorToolsEventTracker::TrackSaveCharacterEvent(const AvatarFeatureSet& featureSet) {
  const CharacterFeatureSet& look = featureSet.CharacterFeatureSet;
  Data::Map info{{"Action", "Save"},
                 {"Character Slot", SlotText(featureSet.CharacterID)},
                 {"Body Type", std::string(EnumName(look.Age))}};
  TryAddColorSelection(featureSet.GetSelectedColorByCategory(ColorOf::Skin), "Skin Color", info);
  const Ref<AvatarInterfaceManager> manager = AvatarInterfaceManager::Instance;
  // Default limbs depend on the age, so a plain 0 won't do for them. If the default arm is 12, a
  // left arm of 12 is left out and a right arm of 15 is reported. Without a manager only 0 counts
  // as default.
  const int arm = manager ? manager->DefaultArmIDFor(look.Age) : 0;
  const int leg = manager ? manager->DefaultLegIDFor(look.Age) : 0;
  TryAddFeature(look.ArmLeftID, "Arm Left", info, arm);
  TryAddFeature(look.ArmRightID, "Arm Right", info, arm);
  TryAddFeature(look.LegLeftID, "Leg Left", info, leg);
  TryAddFeature(look.LegRightID, "Leg Right", info, leg);
  const std::tuple<int, const char*, ColorOf> coloured[] = {{look.HairID, "Hair", ColorOf::Hair},
                                                            {look.FacialHairID, "Facial Hair", ColorOf::FacialHair},
                                                            {look.NoseID, "Nose", ColorOf::Nose},
                                                            {look.EyebrowsID, "Eyebrows", ColorOf::Eyebrows},
                                                            {look.FrecklesID, "Freckles", ColorOf::Freckles},
                                                            {look.BlushID, "Blush", ColorOf::Blush},
                                                            {look.WrinklesID, "Wrinkles", ColorOf::Wrinkles}};
  for (const auto& [id, key, category] : coloured) {
    // A colour is sent only along with its feature: a HairID of 0 adds neither "Hair" nor "Hair
    // Color", even if a hair colour is selected.
    if (TryAddFeature(id, key, info))
      TryAddColorSelection(featureSet.GetSelectedColorByCategory(category), std::string(key) + " Color", info);
  }
  TryAddFeature(look.EyesID, "Eyes", info);
  TryAddFeature(look.MouthID, "Mouth", info);
  TryAddFeature(look.ClothingID, "Clothing", info);
  TryAddFeature(look.HatID, "Hat", info);
  TryAddFeature(look.MaskID, "Mask", info);
  TrackEvent("Character Customization", info);
}

// Call this while the ID is still in the list of created characters, since the slot is looked up
// here.
void CreatorToolsEventTracker::TrackDeleteCharacterEvent(const IDcomponent& characterID) {
  TrackEvent("Character Customization", {{"Action", "Delete"}, {"Character Slot", SlotText(characterID)}});
}
