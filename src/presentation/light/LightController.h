#pragma once

#include "tappables/TappableObject.h"

class Item;
class SceneLamp;

/// Switches all the lamps of a location at once. Content binds a master switch to one of its toggles.
class LightController : public Behaviour {
 public:
  static inline List<Ref<SceneLamp>> AllLamps;
  static inline List<Ref<Item>> AllItemsLights;
  static inline TappableObject::StateEnum lightsState = TappableObject::StateEnum::On;  ///< As set last.

  /// Finds the lamps that `SetAllLightsStates` switches.
  static void CacheAllLights();
  /// Constant lights are those that cannot be tapped. Each lamp waits a random time between the two of `randomDelay`.
  static void SetAllLightsStates(TappableObject::StateEnum state, bool alsoSetConstantLights, Vec2 randomDelay = {});
  static void ToggleAllLights(bool alsoSetConstantLights, Vec2 randomDelay = {});

  void ToggleLights();
  void ToggleLightsAndConstantLights();
};
