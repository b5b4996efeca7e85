#pragma once

#include "engine/Engine.h"
#include "globemap/GlobeMapOnboardingController.h"

class GlobeMapController;
class GlobeMapDistrictManager;
class GlobeMapUI;
class MusicBeats;

/// Makes the map's onboarding controller and hands it to those who need it. The scene creates it before the map's
/// controller, which asks the onboarding controller about the first visit as it builds the strip.
class GlobeMapMVCSetup : public Behaviour {
 public:
  Ref<GlobeMapController> globeMapController;
  Ref<GlobeMapDistrictManager> globeMapDistrictManager;
  Ref<GlobeMapUI> globeMapUI;
  Ref<MusicBeats> music;

 protected:
  void OnCreate() override;

 private:
  GlobeMapOnboardingController onboardingController;
};
