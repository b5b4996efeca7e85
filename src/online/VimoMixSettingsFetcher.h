#pragma once

#include "engine/Engine.h"

/// Asks the mix service whether, and how, it is to be offered.
class VimoMixSettingsFetcher : public Behaviour {
 public:
  static bool VimoMixEnabledInBuild();
};
