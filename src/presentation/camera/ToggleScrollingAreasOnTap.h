#pragma once

#include "engine/Engine.h"

class TappableObject;
class VudizSurface;

/// Opens up a further part of the location when the prop on its node is switched.
class ToggleScrollingAreasOnTap : public Behaviour {
 public:
  enum class HowToDoStuff { UseAlternativeAreasWhenTurnedOn, UseAlternativeAreasWhenTurnedOff };

  Ref<VudizSurface> toggleSurface;  ///< Takes things only while the alternative areas are in use.
  HowToDoStuff howToDoStuff = HowToDoStuff::UseAlternativeAreasWhenTurnedOff;

  void UseAlternativeAreas(bool useAlternativeAreas);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnTurnedOn(bool silently, bool remotely);
  void OnTurnedOff(bool silently, bool remotely);

  Ref<TappableObject> tappable;
  int toggleSurfaceOriginalLayer = 0;
};
