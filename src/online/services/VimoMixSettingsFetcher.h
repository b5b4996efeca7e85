#pragma once

#include "online/services/ContinuousOnlineCheck.h"

/// Tells whether the mix service is to be offered.
class VimoMixSettingsFetcher {
 public:
  static bool VimoMixEnabledInBuild() { return ContinuousOnlineCheck::HasOnlineSupport(); }
};
