/*
 * Flips the lamps of a scene together from one shared state. Both toggles first search the scenes
 * again, then ask each lamp found for the opposite of `lightsState`, which is static and so common
 * to all controllers. The lamps' own states play no part in the choice: one tapped off by hand
 * simply joins the rest.
 */
#include "presentation/light/LightController.h"

#include "objects/Item.h"
#include "presentation/light/SceneLamp.h"

DESCRIBE(LightController, Behaviour);
DESCRIBE_METHODS(LightController, ToggleLights, ToggleLightsAndConstantLights);

void LightController::CacheAllLights() {
  AllLamps = Scenes::FindAll<SceneLamp>();
  AllItemsLights = Scenes::FindAll<Item>();
  AllItemsLights.RemoveIf([](Ref<Item> item) { return !item->LightComponent.Enabled; });
}

void LightController::SetAllLightsStates(TappableObject::StateEnum state, bool alsoSetConstantLights,
                                         Vec2 randomDelay) {
  lightsState = state;
  const auto set = [&](TappableObject& tappable) {
    if (!tappable.IsEnabled() && !alsoSetConstantLights) return;
    if (randomDelay == Vec2()) return tappable.SetState(state, false, true);
    tappable.SetStateWithDelay(state, Random::Float(randomDelay.x, randomDelay.y), false, true);
  };
  // Walks a copy, so the loop holds even if switching a lamp changes the list.
  for (const auto lamp : AllLamps.Copy()) {
    if (lamp) set(lamp->Tappable);
  }
  for (const auto item : AllItemsLights.Copy()) {
    if (item && item->node()->IsActiveInHierarchy() && item->LightComponent.Enabled) set(item->Tappable);
  }
}

void LightController::ToggleAllLights(bool alsoSetConstantLights, Vec2 randomDelay) {
  // `lightsState` starts as On, so the first toggle asks for Off.
  SetAllLightsStates(TappableObject::StateOf(lightsState != TappableObject::StateEnum::On), alsoSetConstantLights,
                     randomDelay);
}

void LightController::ToggleLights() {
  CacheAllLights();
  ToggleAllLights(false);
}

void LightController::ToggleLightsAndConstantLights() {
  CacheAllLights();
  ToggleAllLights(true);
}
