/*
 * Decides whether an opening of the sidewalk also shows the banner that points at the creator
 * button. Two stored preferences hold the state between openings: a count of showings and a flag
 * that stops them for good.
 */
#include "creator/SidewalkEntryPointsOnboardingBehaviour.h"

#include "creator/CharacterCreatorSidewalkEntryPoint.h"
#include "creator/SidewalkOnboardingBanner.h"
#include "creator/SidewalkTabsController.h"
#include "engine/storage/Preferences.h"
#include "online/config/banners/BannerRemoteConfigReader.h"

DESCRIBE(SidewalkEntryPointsOnboardingBehaviour, Behaviour, onboardingBanner, bannerShowDelay, tabsController);

namespace {

// Renaming either key would lose what is stored, and the banner would start again from zero.
constexpr const char* ccShowCountKey = "cc_sidewalk_banner_shown_count";
constexpr const char* ccDoNotShowKey = "cc_sidewalk_banner_dont_show_again";
constexpr const char* ccBannerName = "SidewalkOnboardingCCBanner";
constexpr int kMostShowCount = 3;  // It is asked for four times at most.

}  // namespace

void SidewalkEntryPointsOnboardingBehaviour::CheckOnboarding() {
  // Without a creator there is no button to point at.
  if (!CharacterCreatorSidewalkEntryPoint::IsCreatorAvailable() || !onboardingBanner || !tabsController) return;
  // The count is tested before it is raised, so 0, 1, 2 and 3 pass and 4 stops it.
  if (GetShownTime(ccShowCountKey) > kMostShowCount || !CanShow(ccDoNotShowKey)) return;
  const Banners::RemoteBannerData data{.Name = ccBannerName, .Surface = ccBannerName, .Url = ""};
  onboardingBanner->ShowBanner(data, tabsController->GetCCEntryButton(),
                               tabsController->GetMaxTabOpenDuration() + bannerShowDelay);
  // Counts the request, so closing the sidewalk before the delay has run out still uses up one
  // showing.
  IncrementShowCount(ccShowCountKey);
}

void SidewalkEntryPointsOnboardingBehaviour::HideOnboarding() {
  if (onboardingBanner) onboardingBanner->HideBanner();
}

void SidewalkEntryPointsOnboardingBehaviour::SetAsDoNotShowAgain(EntryPointType entryPoint) {
  // Another entry point would need a key of its own before it could be accepted here.
  if (entryPoint != EntryPointType::CC) throw Fault("EntryPointOnboarding key not set correctly.");
  Preferences::SetInt(ccDoNotShowKey, 1);
}

int SidewalkEntryPointsOnboardingBehaviour::GetShownTime(const std::string& key) { return Preferences::GetInt(key, 0); }

void SidewalkEntryPointsOnboardingBehaviour::IncrementShowCount(const std::string& key) {
  Preferences::SetInt(key, GetShownTime(key) + 1);
}
