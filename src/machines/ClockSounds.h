#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/AudioParameters.h"

/// Chimes once at every full hour of the device's clock, within the hour's first six seconds.
class ClockSounds : public ComponentContainer {
 public:
  AudioParameters hourDongSfx;

  bool HasDonged() const { return hasDonged; }

  void OnActivate() override;
  void OnDeactivate() override;
  void ManagedTick() override;

 private:
  bool hasDonged = false;
};
