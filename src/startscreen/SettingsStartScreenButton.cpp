/*
 * ParentalGateButton supplies the gate; passing it leads straight to ReachKit's settings.
 */
#include "startscreen/SettingsStartScreenButton.h"

#include "kit/reachkit/Facade.h"

DESCRIBE(SettingsStartScreenButton, ComponentContainer);

void SettingsStartScreenButton::OnGatePassed() { Kelo::ReachKit::Facade::ShowSettings(); }
