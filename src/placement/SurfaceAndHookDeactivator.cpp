/*
 * Follows the on and off events of a prop and passes its state on to the listed surfaces and
 * hooks. Both handlers end in SetAllowed. Nothing is set on activation itself, so the surfaces and
 * hooks keep the state they had until the first event.
 */
#include "placement/SurfaceAndHookDeactivator.h"

#include "objects/Hook.h"
#include "placement/VudizSurface.h"
#include "tappables/EffectObject.h"

DESCRIBE(SurfaceAndHookDeactivator, Behaviour, activator, surfaces, hooks);

void SurfaceAndHookDeactivator::OnActivate() {
  if (!activator) throw Fault(fmt::format("SurfaceAndHookDeactivator: {} is missing its activator!", node()->Path()));
  activator->Tappable.OnTurnedOn.Add(this, &SurfaceAndHookDeactivator::AllowItems);
  activator->Tappable.OnTurnedOff.Add(this, &SurfaceAndHookDeactivator::DisallowItems);
}

void SurfaceAndHookDeactivator::OnDeactivate() {
  // Without an activator, OnActivate threw before it subscribed to anything.
  if (!activator) return;
  activator->Tappable.OnTurnedOn.Remove(this, &SurfaceAndHookDeactivator::AllowItems);
  activator->Tappable.OnTurnedOff.Remove(this, &SurfaceAndHookDeactivator::DisallowItems);
}

void SurfaceAndHookDeactivator::SetAllowed(bool allowed) {
  for (Ref<VudizSurface> surface : surfaces) surface->SetIsEnabled(allowed);
  for (Ref<Hook> hook : hooks) hook->CanHangMisc = allowed;
}
