#pragma once

#include "presentation/sound/MusicBeats.h"

/// The globe map's music, whose beats the districts move to.
class MapMusic : public MusicBeats {
 public:
  float MaxVolume = 1;
};
