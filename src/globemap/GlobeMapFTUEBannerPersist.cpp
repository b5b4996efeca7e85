/*
 * Keeps a banner's tap flag and show count under two preference keys, so both outlast the object.
 */
#include "globemap/GlobeMapFTUEBannerPersist.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

void GlobeMapFTUEBannerPersist::RegisterTap() const { Preferences::SetInt(playerPrefsDontShowAgainKey, 1); }

bool GlobeMapFTUEBannerPersist::HasBeenTapped() const { return Preferences::GetInt(playerPrefsDontShowAgainKey) != 0; }

void GlobeMapFTUEBannerPersist::IncrementShownCount() const {
  Preferences::SetInt(playerPrefsShowCountKey, Preferences::GetInt(playerPrefsShowCountKey) + 1);
}

bool GlobeMapFTUEBannerPersist::HasBeenHidden() const {
  // With a maximum of 3, a count of 3 does not hide it yet; 4 does.
  return HasBeenTapped() || Preferences::GetInt(playerPrefsShowCountKey) > maxShowCount;
}
