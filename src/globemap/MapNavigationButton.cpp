/*
 * Turns a tap on a district's button into a scroll of the quick navigation to Index. Init supplies
 * both, and the navigation may later shift Index by whole rounds of districts.
 */
#include "globemap/MapNavigationButton.h"

#include "globemap/MapQuickNavigation.h"
#include "graphics/svg/SVGMeshComponent.h"

DESCRIBE(MapNavigationButton, Behaviour, meshComponent, button, Index);

void MapNavigationButton::Init(Ref<MapQuickNavigation> navigation, int index) {
  quickNavigation = navigation;
  Index = index;
}

Ref<KeloView> MapNavigationButton::GetView() {
  if (!view) view = GetComponent<KeloView>();
  return view;
}

void MapNavigationButton::OnActivate() {
  // Paired with the removal in OnDeactivate, so an inactive button hears no taps.
  if (button) button->AddListener(Ref<IKeloButtonListener>(this));
}

void MapNavigationButton::OnDeactivate() {
  if (button) button->RemoveListener(Ref<IKeloButtonListener>(this));
}

void MapNavigationButton::ButtonTapped(Ref<KeloButton> /*tapped*/) {
  if (quickNavigation) quickNavigation->ScrollToIndex(Index);
}
