#pragma once

#include "engine/Engine.h"

class SidewalkOnboardingBanner;
class SidewalkTabsController;

/// Points out the creator button the first few times that the sidewalk opens.
class SidewalkEntryPointsOnboardingBehaviour : public Behaviour {
 public:
  enum class EntryPointType { CC };

  Ref<SidewalkOnboardingBanner> onboardingBanner;
  float bannerShowDelay = 0.5f;  ///< Seconds after the tabs.
  Ref<SidewalkTabsController> tabsController;

  void CheckOnboarding();
  void HideOnboarding();
  static void SetAsDoNotShowAgain(EntryPointType entryPoint);

  // The preferences that count and stop the banner.
  static int GetShownTime(const std::string& key);
  static bool CanShow(const std::string& key) { return GetShownTime(key) == 0; }
  static void IncrementShowCount(const std::string& key);
};
