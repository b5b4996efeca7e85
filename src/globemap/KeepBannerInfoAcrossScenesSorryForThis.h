#pragma once

#include <string>

class GlobeMapFTUEBannerPersist;

/// Carries whether the creator banner was done with from the globe map into the creator's analytics.
class KeepBannerInfoAcrossScenesSorryForThis {
 public:
  static inline bool LastSavedHiddenState = false;

  static void SaveState(const GlobeMapFTUEBannerPersist& banner);
  static std::string GetCCBannerLastSavedProgressAsString();
};
