#pragma once

#include <string>

/// How often a first-time banner was shown, and whether it was tapped, kept in the preferences.
class GlobeMapFTUEBannerPersist {
 public:
  GlobeMapFTUEBannerPersist(int maxShowCount, std::string showCountKey, std::string dontShowAgainKey)
      : maxShowCount(maxShowCount),
        playerPrefsShowCountKey(std::move(showCountKey)),
        playerPrefsDontShowAgainKey(std::move(dontShowAgainKey)) {}

  void RegisterTap() const;
  bool HasBeenTapped() const;
  void IncrementShownCount() const;
  /// Tapped, or shown more than the most times allowed.
  bool HasBeenHidden() const;

 private:
  const int maxShowCount;
  const std::string playerPrefsShowCountKey;
  const std::string playerPrefsDontShowAgainKey;
};
