#pragma once

#include "startscreen/ParentalGateButton.h"

/// Opens the parents' section's settings, behind the parental gate.
class SettingsStartScreenButton : public ParentalGateButton {
 protected:
  void OnGatePassed() override;
};
