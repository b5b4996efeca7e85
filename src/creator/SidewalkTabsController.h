#pragma once

#include "engine/Engine.h"
#include "objects/SaveState.h"

namespace engine {
class UiRect;
}
class CharacterCreatorSidewalkEntryPoint;
class SidewalkCategoryTab;

/// The bar of tabs above the open sidewalk: one for each category that has characters.
class SidewalkTabsController : public Behaviour {
 public:
  static inline Ref<SidewalkTabsController> Instance;

  List<Ref<SidewalkCategoryTab>> categoryButtons;
  Ref<SidewalkCategoryTab> characterCreatorCategoryButton;  ///< The tab of `UserCreated`.
  Ref<CharacterCreatorSidewalkEntryPoint> characterCreatorEntryButton;

  static bool HasCharactersInCategory(SidewalkCategoryID category);
  void UpdateCategoryVisibility();
  /// They appear one after another.
  void SetAllTabsVisible(bool active);
  void SetSelectedGraphic(SidewalkCategoryID category);
  /// Empty for a category without a tab.
  Ref<SidewalkCategoryTab> GetSideWalkCategoryTab(SidewalkCategoryID category) const;
  /// Seconds until the last has begun to appear.
  float GetMaxTabOpenDuration() const;

  void ShowCCEntryButton();
  void HideCCEntryButton();
  Ref<UiRect> GetCCEntryButton() const;

 protected:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override { SetAllTabsVisible(false); }

 private:
  void Tick() override;
  List<Ref<SidewalkCategoryTab>> AllTabs() const;
};
