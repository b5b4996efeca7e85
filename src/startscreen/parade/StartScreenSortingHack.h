#pragma once

#include "engine/Engine.h"

class StartScreenCharacters;
class StartScreenPets;

/// On a return to the start screen, gives the parade's walkers and pets fixed depths, one behind the other.
class StartScreenSortingHack : public Behaviour {
 public:
  Ref<StartScreenCharacters> startScreenCharacters;
  Ref<StartScreenPets> startScreenPets;
  float characterOffsetZ = 0, characterThickness = 0, petOffsetZ = 0, petThickness = 0;
  bool shouldSortHack = false;

 protected:
  void OnCreate() override;
  void LateTick() override;
};
