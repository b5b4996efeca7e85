#pragma once

#include <string>

#include "engine/Engine.h"

/// Keeps the device in step with the server's gift calendar.
class GiftServiceManager {
 public:
  /// One entry of the server's lists.
  struct GiftInfo {
    std::string giftId;  ///< A gift asset's name.
    UtcTime startDate;
    UtcTime endDate;
    int requiredVersion = 0;
  };

  /// What the child can receive now, earliest start first.
  static inline List<GiftInfo> unlockableGifts;

  static bool HasUnlockableGifts() { return !unlockableGifts.Empty(); }
  static void ClearUnlockableGifts() { unlockableGifts.Clear(); }
};
