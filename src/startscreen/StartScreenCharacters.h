#pragma once

#include "engine/Engine.h"

/// The start screen's parade of characters. So far it holds only what the music steers.
class StartScreenCharacters : public Behaviour {
 public:
  float PoofVolume = 0;  ///< Of the sound with which a character changes its look.
};
