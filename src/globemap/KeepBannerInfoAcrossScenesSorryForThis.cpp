/*
 * Copies the banner's hidden flag into a static, which outlives the scene, and puts it into words;
 * before any save it reads "during-banner".
 */
#include "globemap/KeepBannerInfoAcrossScenesSorryForThis.h"

#include "globemap/GlobeMapFTUEBannerPersist.h"

void KeepBannerInfoAcrossScenesSorryForThis::SaveState(const GlobeMapFTUEBannerPersist& banner) {
  LastSavedHiddenState = banner.HasBeenHidden();
}

std::string KeepBannerInfoAcrossScenesSorryForThis::GetCCBannerLastSavedProgressAsString() {
  return LastSavedHiddenState ? "post-banner" : "during-banner";
}
