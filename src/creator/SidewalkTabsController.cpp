/*
 * Shows, hides and selects the category tabs, and moves their bar with the camera. Saved
 * characters decide which tabs may appear, and AllTabs gives the loops one list that joins the
 * ordinary tabs with the separate one for created characters. The character creator's entry button
 * is timed to follow the tabs.
 */
#include "creator/SidewalkTabsController.h"

#include "creator/CharacterCreatorSidewalkEntryPoint.h"
#include "creator/SidewalkCategoryTab.h"
#include "creator/SidewalkController.h"
#include "engine/ui/UiRect.h"
#include "persistence/VimoSerialization.h"
#include "presentation/camera/ScrollingBackground.h"

DESCRIBE(SidewalkTabsController, Behaviour, categoryButtons, characterCreatorCategoryButton,
         characterCreatorEntryButton);

namespace {

constexpr float kEntryButtonDelayAfterTabs = 0.15f;  // Seconds.
constexpr float kBarRise = 100;                      // How far the bar rises while the sidewalk opens.

}  // namespace

bool SidewalkTabsController::HasCharactersInCategory(SidewalkCategoryID category) {
  return VimoSerialization::Instance()->HasCharactersInSidewalkCategory(category);
}

void SidewalkTabsController::UpdateCategoryVisibility() {
  for (Ref<SidewalkCategoryTab> tab : AllTabs())
    tab->SetVisible(HasCharactersInCategory(tab->GetSidewalkCategoryID()), true, false);
}

// False hides every tab; true brings back only those whose category has characters.
void SidewalkTabsController::SetAllTabsVisible(bool active) {
  for (Ref<SidewalkCategoryTab> tab : AllTabs())
    tab->SetVisible(active && HasCharactersInCategory(tab->GetSidewalkCategoryID()), false, true);
}

void SidewalkTabsController::SetSelectedGraphic(SidewalkCategoryID category) {
  // All are cleared first, so at most one tab stays selected, and none if the category has no tab.
  for (Ref<SidewalkCategoryTab> tab : AllTabs()) tab->SetSelectionState(false);
  if (Ref<SidewalkCategoryTab> selected = GetSideWalkCategoryTab(category)) selected->SetSelectionState(true);
}

Ref<SidewalkCategoryTab> SidewalkTabsController::GetSideWalkCategoryTab(SidewalkCategoryID category) const {
  // No category counts as favourites, so that tab is the one selected by default.
  if (category == SidewalkCategoryID::None) category = SidewalkCategoryID::Favourite;
  if (category == SidewalkCategoryID::UserCreated) return characterCreatorCategoryButton;
  for (Ref<SidewalkCategoryTab> tab : categoryButtons) {
    if (tab && tab->GetSidewalkCategoryID() == category) return tab;
  }
  return {};
}

float SidewalkTabsController::GetMaxTabOpenDuration() const {
  // Each entry in the list adds one stagger, so five entries give five staggers plus the initial
  // delay. The created characters' tab is not counted.
  return categoryButtons.Count() * SidewalkCategoryTab::kAppearStagger + SidewalkCategoryTab::kAppearDelay;
}

void SidewalkTabsController::ShowCCEntryButton() {
  // Waits for the tabs' full duration and 0.15 seconds more, so the button comes after them.
  if (characterCreatorEntryButton && CharacterCreatorSidewalkEntryPoint::IsCreatorAvailable())
    characterCreatorEntryButton->Show(GetMaxTabOpenDuration() + kEntryButtonDelayAfterTabs);
}

void SidewalkTabsController::HideCCEntryButton() {
  if (characterCreatorEntryButton) characterCreatorEntryButton->Hide();
}

Ref<UiRect> SidewalkTabsController::GetCCEntryButton() const {
  return characterCreatorEntryButton ? characterCreatorEntryButton->GetComponent<UiRect>() : nullptr;
}

/// The bar rises with the camera as it sinks for the open sidewalk.
void SidewalkTabsController::Tick() {
  Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance();
  Ref<UiRect> rect = GetComponent<UiRect>();
  if (!scroller || !rect) return;
  // Turns the camera's offset into a share of its full travel: halfway gives 0.5, which lifts the
  // bar by 50.
  const float opened = InverseLerp(0, SidewalkController::SHOW_SIDE_WALK_POSITION, scroller->GetCameraOffsetPosY());
  rect->SetAnchoredPosition({0, kBarRise * opened});
}

// Leaves out empty entries, so callers can use each tab without a test. The created characters'
// tab comes last.
List<Ref<SidewalkCategoryTab>> SidewalkTabsController::AllTabs() const {
  List<Ref<SidewalkCategoryTab>> tabs;
  for (Ref<SidewalkCategoryTab> tab : categoryButtons) {
    if (tab) tabs.Add(tab);
  }
  if (characterCreatorCategoryButton) tabs.Add(characterCreatorCategoryButton);
  return tabs;
}
