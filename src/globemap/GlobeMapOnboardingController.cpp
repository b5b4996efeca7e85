/*
 * Decides from the scene's load count, the onboarding flags and the waiting gifts what the HUD may
 * show, and turns music beats into a gift tooltip event. A beat finds the current district and
 * passes it to the nested tooltip controller, which looks for the post office and raises its own
 * event. The outer controller hears that event, applies the stricter visit and banner conditions,
 * and only then raises the public one.
 */
#include "globemap/GlobeMapOnboardingController.h"

#include "frame/LocalAppMetrics.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/Building.h"
#include "globemap/District.h"
#include "globemap/GlobeMapController.h"
#include "globemap/KeepBannerInfoAcrossScenesSorryForThis.h"
#include "online/services/GiftServiceManager.h"

GlobeMapOnboardingController::GlobeMapOnboardingController() {
  GiftTooltip.OnShouldAppear.Add(this, &GlobeMapOnboardingController::GiftTooltipShouldAppear);
}

void GlobeMapOnboardingController::GiftTooltipShouldAppear() {
  if (ShouldShowGiftTooltip()) OnGiftTooltipShouldAppear.Raise();
}

bool GlobeMapOnboardingController::IsFirstTimeOnMap() {
  return LocalAppMetrics::GetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP) == 1;
}

bool GlobeMapOnboardingController::IsFirstTimeInFTUE() { return Onboarding::ShouldPlayFTUE() && IsFirstTimeOnMap(); }

bool GlobeMapOnboardingController::ShouldShowCCShortcutBanner() const {
  return !IsFirstTimeInFTUE() && !ccShortcutBanner.HasBeenHidden();
}

bool GlobeMapOnboardingController::ShouldShowGiftTooltip() const {
  // The tooltip gives way to the shortcut banner, so the two are not both due at once.
  if (IsFirstTimeOnMap() || ShouldShowCCShortcutBanner() || !Onboarding::ShouldShowGiftTooltip()) return false;
  return GiftServiceManager::HasUnlockableGifts();
}

void GlobeMapOnboardingController::NotifyInitUI() const {
  KeepBannerInfoAcrossScenesSorryForThis::SaveState(ccShortcutBanner);
}

void GlobeMapOnboardingController::Beat(int beatCount) {
  // Beats 0, 4 and 8 pass, 5 to 7 do not; a scrolling map skips the check until a later fourth
  // beat.
  if (beatCount % kBeatsBetweenGiftChecks != 0 || IsScrolling) return;
  Ref<District> district;
  if (CurrentDistrict) {
    district = CurrentDistrict();
  } else if (GlobeMapController::HasInstance()) {
    district = GlobeMapController::GetInstance()->GetCurrentDistrict();
  }
  if (district) GiftTooltip.CheckGiftTooltipShouldAppear(*district);
}

void GlobeMapOnboardingController::GiftTooltipController::CheckGiftTooltipShouldAppear(const District& district) const {
  if (!Onboarding::ShouldShowGiftTooltip() || !GiftServiceManager::HasUnlockableGifts() || !postOfficeTooltipAnchor)
    return;
  const bool hasPostOffice = district.DefaultBuildings.FindIndex([](const Ref<Building>& building) {
    return building && building->Name == NAME_OF_POST_OFFICE_BUILDING;
  }) >= 0;
  if (hasPostOffice) OnShouldAppear.Raise();
}
