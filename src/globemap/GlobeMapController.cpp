/*
 * Sets up the map's parts on creation, then moves them in a fixed order each frame unless an
 * animation step is running. Leaving goes through EnterScene, which collects the delays that
 * listeners need, saves the place and freezes the scroller before a routine starts the load. The
 * district nearest the centre ties these together, since it goes to the preferences, the loader
 * and the onboarding. It is found by using the district manager's index directly on
 * UnlockedDistricts, so the two must stay in step.
 */
#include "globemap/GlobeMapController.h"

#include "engine/storage/Preferences.h"
#include "frame/GameManager.h"
#include "frame/LoadingManager.h"
#include "frame/Onboarding.h"
#include "globemap/District.h"
#include "globemap/DistrictHub.h"
#include "globemap/GlobeMapDistrictManager.h"
#include "globemap/GlobeMapOnboardingController.h"
#include "globemap/GlobeMapScroller.h"
#include "globemap/GlobeMapSky.h"
#include "globemap/GlobeMapUI.h"
#include "globemap/HomeButton.h"
#include "globemap/MapAnimationManager.h"
#include "globemap/MapMusic.h"
#include "globemap/MapQuickNavigation.h"
#include "globemap/SkewableMapObjectManager.h"
#include "objects/ComponentContainer.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchParserManager.h"

DESCRIBE(GlobeMapController, Behaviour, AnimationManager, DistrictManager, SkewableObjectManager, Scroller,
         QuickNavigation, SkyController, mapMusic, homeButton);

// A controller found by searching is not registered, so until SetInstance has run each call
// searches the scene again.
Ref<GlobeMapController> GlobeMapController::GetInstance() {
  if (instance) return instance;
  return Scenes::Find<GlobeMapController>();
}

void GlobeMapController::SetInstance(Ref<GlobeMapController> controller) {
  instance = controller;
  // Passing null only withdraws the registration.
  if (!controller) return;
  // Called directly, so that the animation manager is set up before the map is built, whatever the
  // order in which the objects are created.
  controller->AnimationManager->OnCreate();
  // Has to come before UpdateUnlockedDistricts, which reloads the map through this manager.
  controller->DistrictManager->Init(controller);
  if (controller->QuickNavigation) controller->QuickNavigation->MapController = controller;
  controller->UpdateUnlockedDistricts(false);
  if (controller->homeButton) {
    controller->homeButton->ActionDelegate = Action<>(controller, &GlobeMapController::UpdateLastVisitedDistrict);
  }
  controller->Scroller->OnScrollStart.Add(controller, &GlobeMapController::OnScrollStart);
  controller->Scroller->OnScrollEnd.Add(controller, &GlobeMapController::OnScrollEnd);
}

void GlobeMapController::OnCreate() {
  // Comes first because it also sets up the animation manager, whose event is subscribed to next.
  SetInstance(Ref<GlobeMapController>(this));
  AnimationManager->AnimationFinished.Add(this, &GlobeMapController::OnMapAnimationFinished);
}

void GlobeMapController::OnFirstFrame() {
  // The map is never saved, but its objects still take part in depth sorting.
  for (Ref<ComponentContainer> container : Scenes::FindAll<ComponentContainer>()) {
    VimoSerialization::SetupDepth(container);
  }
}

void GlobeMapController::OnScrollStart() {
  // Goes through the registered controller, so the scroll events of a replaced one reach the
  // onboarding of its successor.
  if (instance && instance->onboardingController) instance->onboardingController->NotifyStartScrolling();
}

void GlobeMapController::OnScrollEnd() {
  if (!instance || !instance->onboardingController) return;
  if (Ref<District> district = instance->GetCurrentDistrict()) {
    instance->onboardingController->NotifyFinishScrollToDistrict(district);
  }
}

void GlobeMapController::Tick() {
  if (AnimationManager->IsRunningAnimationStep()) return;  // The animation drives the strip itself.
  // The scroll goes first, so that the districts and then their skew follow this frame's position
  // and not the last one's.
  Scroller->UpdateScroll();
  DistrictManager->UpdateDistricts();
  SkewableObjectManager->UpdateSkew();
}

void GlobeMapController::UpdateUnlockedDistricts(bool clean) {
  if (clean) UnlockedDistricts.Clear();
  // The hub's list replaces the old one either way, so clean makes its difference in the two
  // reloads.
  UnlockedDistricts = GameManager::GetDistrictHub()->Districts;
  DistrictManager->ReloadMap(clean);
  if (QuickNavigation) QuickNavigation->ReloadBar(clean);
}

Ref<District> GlobeMapController::GetCurrentDistrict() const {
  // The index is used as it comes, so the list must not be empty. OnAppPause tests for that before
  // it asks.
  return UnlockedDistricts[DistrictManager->GetClosestDistrictIndex()];
}

void GlobeMapController::SetLastVisitedDistrict(Ref<District> district) {
  Preferences::SetString(LAST_VISITED_DISTRICT_KEY, district->Name);
  // Written out at once, because a paused app may be ended without another chance to save.
  Preferences::Flush();
}

Ref<District> GlobeMapController::GetLastVisitedDistrict() {
  const std::string name = Preferences::GetString(LAST_VISITED_DISTRICT_KEY);
  if (name.empty()) return {};
  // The result is empty when nothing was stored, and also when the stored name matches no district
  // in the hub, so callers have to check it.
  return DistrictHub::GetDistrictWithName(name, GameManager::GetDistrictHub()->Districts);
}

void GlobeMapController::UpdateLastVisitedDistrict() { SetLastVisitedDistrict(GetCurrentDistrict()); }

void GlobeMapController::SelectDistrict(int index) const { OnDistrictSelected.Raise(index); }

void GlobeMapController::ScrollToDistrict(Ref<District> district, bool animated) const {
  DistrictManager->ScrollToDistrict(district, animated);
}

bool GlobeMapController::IsGlobeScrolling() const { return Scroller->IsScrolling(); }

void GlobeMapController::EnterScene(const std::string& sceneTitle) {
  float delay = 0;
  // The longest request decides: answers of 0.7 and 0.2 make the load wait 0.7 seconds, and with
  // no listeners it doesn't wait.
  for (float needed : EnteringLocation.Collect(sceneTitle)) delay = std::max(delay, needed);
  DistrictManager->UI->SetState(GlobeMapUI::State::Hidden);
  // Read once, so that the loader and the preferences get the same district.
  const Ref<District> district = GetCurrentDistrict();
  LoadingManager::PrepareEnterLocation(sceneTitle, district->Name);
  SetLastVisitedDistrict(district);
  Scroller->Freeze();
  if (onboardingController) onboardingController->NotifyEnterScene();
  StartRoutine(LoadDelayed(sceneTitle, delay));
}

// The title is taken by value because the routine goes on after EnterScene has returned, when a
// reference could be left dangling.
Routine GlobeMapController::LoadDelayed(std::string sceneTitle, float delay) {
  if (delay > 0) co_await Seconds{delay};
  LoadingManager::Transition(LoadingManager::LoadSceneTimed(sceneTitle), false);
}

void GlobeMapController::OnMapAnimationFinished() {
  if (Onboarding::ShouldPlayFTUE() && GlobeMapOnboardingController::IsFirstTimeOnMap()) {
    StartRoutine(EnterOnboardingLocation());
  }
}

Routine GlobeMapController::EnterOnboardingLocation() {
  // Set before the scroll begins, so that a touch can't steer the strip elsewhere on the way.
  TouchParserManager::Instance()->BlockAllInputs = true;
  DistrictManager->ScrollToDistrict(DistrictHub::GetDistrictWithName(ONBOARDING_DISTRICT, UnlockedDistricts), true);
  while (IsGlobeScrolling()) co_await NextFrame{};
  // Waits for the strip to stop, because EnterScene treats the nearest district as the current one
  // and would otherwise save one that was only being passed.
  EnterScene(ONBOARDING_LOCATION);
}

void GlobeMapController::OnAppPause(bool paused) {
  // A pause may come before the districts are filled in, when there is no current district to
  // save.
  if (paused && !UnlockedDistricts.Empty()) SetLastVisitedDistrict(GetCurrentDistrict());
}
