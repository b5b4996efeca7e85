/*
 * Shares one onboarding controller, owned by value here, with the map controller, district
 * manager, UI and music beat. The first two must be assigned, as they are used without a check;
 * the UI and music may be unset.
 */
#include "globemap/GlobeMapMVCSetup.h"

#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapDistrictManager.h"
#include "globemap/GlobeMapUI.h"
#include "presentation/sound/MusicBeats.h"

DESCRIBE(GlobeMapMVCSetup, Behaviour, globeMapController, globeMapDistrictManager, globeMapUI, music);

void GlobeMapMVCSetup::OnCreate() {
  const Ref<GlobeMapOnboardingController> controller(&onboardingController);
  globeMapController->SetOnboardingController(controller);
  globeMapDistrictManager->SetOnboardingController(controller);
  if (globeMapUI) globeMapUI->SetOnboardingController(controller);
  if (music) music->AddListener(Ref<IBeatListener>(controller));
}
