#pragma once

#include "frame/LoadingManager.h"

class District;

/// Tells the globe map where to open.
struct OnMapLoadedArgs : LoadingManager::LoadArgs {
  Ref<District> Destination;
};
