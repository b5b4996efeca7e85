/*
 * Sets the target's enabled state every frame, so a change made elsewhere does not last.
 */
#include "behaviours/DisableAtNight.h"

#include "presentation/sky/Sun.h"

DESCRIBE(DisableAtNight, Behaviour, targetComponent);

void DisableAtNight::Tick() { targetComponent->SetEnabled(Sun::IsDay()); }
