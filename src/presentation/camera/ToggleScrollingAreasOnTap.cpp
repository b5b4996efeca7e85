/*
 * Listens to the tappable on its node and switches the scroller between default and alternative
 * areas when that turns on or off. howToDoStuff decides which of the two states opens the
 * alternative areas, and toggleSurface, if set, follows through its layer.
 */
#include "presentation/camera/ToggleScrollingAreasOnTap.h"

#include "engine/physics/Physics.h"
#include "placement/VudizSurface.h"
#include "presentation/camera/ScrollingBackground.h"
#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"

DESCRIBE(ToggleScrollingAreasOnTap, Behaviour, toggleSurface, howToDoStuff);
DESCRIBE_ENUM(ToggleScrollingAreasOnTap::HowToDoStuff, UseAlternativeAreasWhenTurnedOn,
              UseAlternativeAreasWhenTurnedOff);
EXECUTION_ORDER(ToggleScrollingAreasOnTap, 10);  // After the surface has put itself on its layer.

void ToggleScrollingAreasOnTap::OnCreate() {
  // Kept because UseAlternativeAreas() overwrites the layer and needs this value to restore it.
  if (toggleSurface) toggleSurfaceOriginalLayer = toggleSurface->node()->Layer();
}

void ToggleScrollingAreasOnTap::OnActivate() {
  const auto prop = GetComponent<SceneObject>();
  // Without a SceneObject the node must carry an EffectObject.
  tappable = prop ? &prop->Tappable : &GetComponent<EffectObject>()->Tappable;
  tappable->OnTurnedOn.Add(this, &ToggleScrollingAreasOnTap::OnTurnedOn);
  tappable->OnTurnedOff.Add(this, &ToggleScrollingAreasOnTap::OnTurnedOff);
}

void ToggleScrollingAreasOnTap::OnDeactivate() {
  if (!tappable) return;
  tappable->OnTurnedOn.Remove(this, &ToggleScrollingAreasOnTap::OnTurnedOn);
  tappable->OnTurnedOff.Remove(this, &ToggleScrollingAreasOnTap::OnTurnedOff);
}

void ToggleScrollingAreasOnTap::OnTurnedOn(bool, bool) {
  // With UseAlternativeAreasWhenTurnedOff, turning on passes false and so returns to the default
  // areas.
  UseAlternativeAreas(howToDoStuff == HowToDoStuff::UseAlternativeAreasWhenTurnedOn);
}

void ToggleScrollingAreasOnTap::OnTurnedOff(bool, bool) {
  UseAlternativeAreas(howToDoStuff == HowToDoStuff::UseAlternativeAreasWhenTurnedOff);
}

void ToggleScrollingAreasOnTap::UseAlternativeAreas(bool useAlternativeAreas) {
  ScrollingBackground::GetInstance()->SwitchToAlternativeArea(useAlternativeAreas, true);
  if (!toggleSurface) return;
  toggleSurface->node()->SetLayer(useAlternativeAreas ? toggleSurfaceOriginalLayer : Physics::kIgnoredLayer);
}
