#pragma once

#include <optional>

#include "objects/ComponentContainer.h"

namespace engine {
class ParticleSystem;
}

/// The options of a change of category. The default reloads the present one.
struct SwitchCategoryParams {
  bool ShouldLoadSidewalkObjsInCurrentScene = false;  ///< Also spawns those who stand in the location.
  bool ShoulPlayWalkInTransition = true;              ///< They wait off screen, to walk in when the sidewalk opens.
  std::optional<SidewalkCategoryID> ShouldSwitchToSpecificCategoryId;

  static SwitchCategoryParams SwitchCategoryParamsForCategory(SidewalkCategoryID category) {
    return {false, false, category};
  }
};

/// Knows which category the sidewalk shows, and refills the row when that changes.
class SidewalkCategorySign : public ComponentContainer {
 public:
  struct Category {
    SidewalkCategoryID CategoryID = SidewalkCategoryID::None;
  };

  static inline Ref<SidewalkCategorySign> Instance;
  static inline bool SwitchingCategory = false;

  Ref<ParticleSystem> CharacterSpawnParticles;  ///< A template.
  bool skip = true;                             ///< The first switch, which fills the row at load, does not pause.

  /// It lasts from one location to the next.
  static Category GetCurrentCategory() { return {currentCategoryID_}; }
  static void SetCurrentCategory(SidewalkCategoryID category) { currentCategoryID_ = category; }
  /// The next one that has characters, or else `Favourite`.
  static SidewalkCategoryID GetNextCategory(SidewalkCategoryID current);

  void OnCreate() override;
  void OnActivate() override;
  void ManagedTick() override;
  void OnDeactivate() override;

  /// Refused while the row is dragged or turns its page. A switch that is under way is abandoned.
  void SwitchCategoryWithParams(SwitchCategoryParams options);
  void SwitchCategory() { SwitchCategoryWithParams({}); }
  void SetNeedsToBeReloaded() { needsToBeReloaded_ = true; }
  void UpdateCategoriesAfterAdd();
  /// Also leaves a category that has become empty.
  void UpdateCategoriesAfterRemove();

 private:
  Routine SwitchCategoryRoutine(SwitchCategoryParams options);
  static void EmptyRow();
  void RevealRow() const;

  static inline SidewalkCategoryID currentCategoryID_ = SidewalkCategoryID::Favourite;
  bool needsToBeReloaded_ = false;
};
