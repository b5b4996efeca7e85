/*
 * Spawns a copy of a particle template when a button's stateless tap fires and, if asked, when its
 * switch turns off. Both paths meet in `Spawn`; the switch path first drops silent changes and,
 * unless allowed, remote ones. Handlers are removed under the same two conditions that added them,
 * so those flags have to keep their values while this is active.
 */
#include "behaviours/SpawnParticleObjectOnTap.h"

#include "objects/ComponentContainer.h"
#include "tappables/EffectObject.h"

DESCRIBE(SpawnParticleObjectOnTap, Behaviour, particleTemplate, spawnTransform, button, spawnOnTappableTurnOf,
         spawnOnRemoteTap);

namespace {

using TapHandler = void (SpawnParticleObjectOnTap::*)();
using SwitchHandler = void (SpawnParticleObjectOnTap::*)(bool, bool);
// `SpawnParticle` is overloaded, so the typed constants pick the version: the plain one for taps,
// the one with two flags for the switch.
constexpr TapHandler kOnTap = &SpawnParticleObjectOnTap::SpawnParticle;
constexpr SwitchHandler kOnTurnedOff = &SpawnParticleObjectOnTap::SpawnParticle;

}  // namespace

void SpawnParticleObjectOnTap::OnActivate() {
  if (button->StatelessTappable.Enabled) button->StatelessTappable.OnTapped.Add(this, kOnTap);
  if (spawnOnTappableTurnOf) button->Tappable.OnTurnedOff.Add(this, kOnTurnedOff);
}

void SpawnParticleObjectOnTap::OnDeactivate() {
  if (!button) return;
  if (button->StatelessTappable.Enabled) button->StatelessTappable.OnTapped.Remove(this, kOnTap);
  if (spawnOnTappableTurnOf) button->Tappable.OnTurnedOff.Remove(this, kOnTurnedOff);
}

void SpawnParticleObjectOnTap::SpawnParticle(bool silently, bool remotely) {
  if (silently || (remotely && !spawnOnRemoteTap)) return;
  Spawn();
}

// A puff that is a saved object sorts with the place that it was spawned at.
void SpawnParticleObjectOnTap::Spawn() {
  if (!particleTemplate) return;
  Vec3 position = (spawnTransform ? spawnTransform : transform())->Position();
  Ref<Node> puff = Instantiate(particleTemplate, position, {1, 0, 0, 0}, spawnTransform);
  Ref<ComponentContainer> container = puff->GetComponent<ComponentContainer>();
  Ref<ComponentContainer> original = particleTemplate->GetComponent<ComponentContainer>();
  // Without the component on both the puff and its template, the puff still appears but gets no
  // sorting here.
  if (!container || !original) return;
  container->DepthSorting.AttachToParentDepthSorter(spawnTransform);
  container->DepthSorting.SortInHierarchy = original->DepthSorting.SortInHierarchy;
  container->DepthSorting.Sort();
}
