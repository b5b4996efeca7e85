/*
 * Copies an object's identity between its live SaveState and a record that can be stored, and
 * finds the template the object is made from. Save reads the live part into the record and Load
 * writes it back field by field, so a new field has to be added to both. The template path comes
 * from the object's ID if it was placed in a scene, and from its template GUID if it was made at
 * run time.
 */
#include "objects/SaveState.h"

#include "characters/Character.h"
#include "frame/PlaysetPlugin.h"
#include "frame/TemplatePathLookup.h"
#include "persistence/Persist.h"

DESCRIBE_ENUM(SidewalkCategoryID, None, Favourite, UserCreated, Adults, OldPeople, Kids, Babies, FantasyCharacters,
              UserCreatedOutfit);
DESCRIBE(SaveState, KeloComponent, ignoreSerialize, CurrentScene, MyID, SideWalkCategory, OwnedByCharacter,
         Instantiated, TemplateGUID);
PERSIST(SaveState::SerializableSaveState, void, SerializableSaveState, IDComponent, CurrentScene,
        (TemplateGUID, "PrefabGUID"), SideWalkCategory, Instantiated, OwnedByCharacter);

void SaveState::OnCreate(Ref<ComponentContainer> container) { MyTransform = container->transform(); }

void SaveState::SerializableSaveState::Save(Ref<ComponentContainer> container) {
  const SaveState& state = container->MySaveState;
  IDComponent = state.MyID;
  CurrentScene = state.CurrentScene;
  TemplateGUID = state.TemplateGUID;
  SideWalkCategory = state.SideWalkCategory;
  Instantiated = state.Instantiated;
  // During play the stored flag counts. Outside play it is worked out from the hierarchy, so the
  // saved value matches where the object stands.
  OwnedByCharacter = App::IsPlaying() ? state.OwnedByCharacter : IsOwnedByCharacter(container);
}

void SaveState::SerializableSaveState::Load(SaveState& state) const {
  state.MyID = IDComponent;
  state.CurrentScene = CurrentScene;
  state.TemplateGUID = TemplateGUID;
  state.SideWalkCategory = SideWalkCategory;
  state.Instantiated = Instantiated;
  state.OwnedByCharacter = OwnedByCharacter;
}

std::string SaveState::SerializableSaveState::GetTemplatePath() const {
  // A SceneID of 0 is taken to mean that the record has not been filled yet.
  if (IDComponent.SceneID == 0) {
    Log::Error("Trying to get prefabpath before save state has been loaded");
    return {};
  }
  if (!Instantiated) return TemplatePathLookup::GetPath(IDComponent);
  // The GUID is compared too, because the record's `TemplateGUID` can change after a path was
  // found. Only successful lookups are kept, so a missing template is looked up, and logged, again
  // on each call.
  if (!foundPath_.empty() && foundPathGuid_ == TemplateGUID) return foundPath_;

  std::string path = TemplatePathLookup::GetPathForGUID(TemplateGUID);
  if (!path.empty()) {
    foundPath_ = path;
    foundPathGuid_ = TemplateGUID;
  } else {
    Log::Error("Could not load prefab path for {} guid {}", IDComponent, TemplateGUID);
    if (auto scene = PlaysetPlugin::CurrentScene(); scene && scene->IsHomeDesignerScene()) {
      Log::Warning(
          "This is a HD location, you may want to rebuild the Scene PrefabPathLookup after adding playObjects to the "
          "scene.");
    }
  }
  return path;
}

std::string SaveState::SerializableSaveState::ToString() const {
  // Resolves the path as well, so printing an unfilled record or one with an unknown GUID logs an
  // error of its own.
  return fmt::format("{}:{}", IDComponent, GetTemplatePath());
}

bool SaveState::SerializableSaveState::IsOwnedByCharacter(Ref<ComponentContainer> container) {
  // A character never counts as owned, even below another character. Inactive parents are searched
  // too, so belongings of a hidden character still count.
  return !container->GetBaseObject().Is<Character>() &&
         container->GetComponentInParent<Character>(Search::IncludeInactive);
}

SidewalkCategoryID SaveState::SerializableSaveState::MigrateSidewalkCategory(int oldNumber, bool& error) {
  using enum SidewalkCategoryID;
  // The position in this array is the old number, so the order must stay. Old 3 gives Kids, which
  // is 5 in today's enum. Old 6 is out of range: it sets `error` and comes back as 6, which today
  // means Babies, so check `error` before using the result.
  constexpr std::array kByOldNumber{None, Adults, OldPeople, Kids, Babies, FantasyCharacters};
  error = oldNumber < 0 || oldNumber >= std::ssize(kByOldNumber);
  return error ? static_cast<SidewalkCategoryID>(oldNumber) : kByOldNumber[oldNumber];
}
