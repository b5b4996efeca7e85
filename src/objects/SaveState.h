#pragma once

#include <string>

#include "objects/KeloComponent.h"
#include "persistence/IDcomponent.h"

/// The drawer of the sidewalk that an object is kept in.
enum class SidewalkCategoryID {
  None,
  Favourite,
  UserCreated,
  Adults,
  OldPeople,
  Kids,
  Babies,
  FantasyCharacters,
  UserCreatedOutfit,
};

/// The part that says who an object is, and where in the world it belongs.
class SaveState : public KeloComponent {
 public:
  /// Copy it to clone it.
  struct SerializableSaveState {
    IDcomponent IDComponent;
    std::string CurrentScene;
    std::string TemplateGUID;
    SidewalkCategoryID SideWalkCategory = SidewalkCategoryID::None;
    bool Instantiated = false;
    bool OwnedByCharacter = false;

    void Save(Ref<ComponentContainer> container);
    void Load(SaveState& state) const;
    /// Empty when the object has no template.
    std::string GetTemplatePath() const;
    std::string ToString() const;

    static bool IsOwnedByCharacter(Ref<ComponentContainer> container);
    /// Maps the numbering of old saves to today's. An unknown number is kept, and sets `error`.
    static SidewalkCategoryID MigrateSidewalkCategory(int oldNumber, bool& error);

   private:
    // A record's path is asked for several times as its thing is spawned and loaded. The table of templates stays
    // as it is while the game runs, so the path found for a GUID is kept, with the GUID it was found for.
    mutable std::string foundPath_;
    mutable std::string foundPathGuid_;
  };

  bool ignoreSerialize = false;  ///< The object is never saved.
  std::string CurrentScene;
  IDcomponent MyID;
  SidewalkCategoryID SideWalkCategory = SidewalkCategoryID::None;
  bool OwnedByCharacter = false;
  std::optional<IDcomponent> SpawnedFrom;  ///< The spawner or dispenser that made the object.
  int CurrentStageSetIndex = 0;
  bool Instantiated = false;  ///< Made at run time, not placed in a scene.
  std::string TemplateGUID;

  void OnCreate(Ref<ComponentContainer> container) override;
};
