/*
 * Starts and stops cooking and boiling for items on a surface, with the sounds and particles that
 * go with it. TurnOnCooking() stores the switch in CookingOn and passes attached things to Cook()
 * or StopCooking(), which walk through their child items. cookingParticlesForItem_ records which
 * particles an item was given, and spawnedParticles_ the current ones. StopCooking() stops no
 * sound; that is left to TurnOnCooking(false) and StopIdleCookingSounds().
 */
#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "placement/VudizSurface.h"

void VudizSurface::TurnOnCooking(bool on) {
  if (!Is(SurfaceType::CookingSurface)) return;
  CookingOn = on;
  for (Ref<ComponentContainer> thing : attachedThings_.Copy()) {
    if (thing) on ? Cook(thing) : StopCooking(thing);
  }
  if (on) return;
  OnAttachedSound.Stop();
  OnLiquidHolderSound.Stop();
  for (Ref<Item> item : cookingParticlesForItem_.Keys()) DestroyCookingParticlesForItem(item);
}

/// Starts at most one sound.
void VudizSurface::Cook(Ref<ComponentContainer> thing) {
  bool maySound = true;
  for (Ref<Item> item : thing->GetComponentsInChildren<Item>()) {
    if (item->CookableComponent.Enabled) {
      if (!item->CookableComponent.IsCooking && IsAllowedToAttach(item)) {
        // The exchange stands last, so the one permitted sound is used up only when it is really
        // played.
        if (OnAttachedSound.Enabled && ShouldPlaySound() && std::exchange(maySound, false)) OnAttachedSound.Play();
        if (OnAttachedParticles && !cookingParticlesForItem_.Contains(item)) {
          cookingParticlesForItem_.Add(item, TrySpawnNewParticles(item));
        }
      }
      item->CookableComponent.StartCooking();
    } else if (item->LiquidHolder.Enabled && !item->LiquidHolder.IsBoiling) {
      item->LiquidHolder.Boil();
      // An empty holder is set to boil too, but only a filled one is heard.
      if (item->LiquidHolder.Filled() && std::exchange(maySound, false)) OnLiquidHolderSound.Play();
    }
  }
}

void VudizSurface::StopCooking(Ref<ComponentContainer> thing) {
  for (Ref<Item> item : thing->GetComponentsInChildren<Item>()) {
    if (item->CookableComponent.Enabled) {
      item->CookableComponent.IsCooking = false;
      DestroyCookingParticlesForItem(item);
    } else if (item->LiquidHolder.Enabled) {
      item->LiquidHolder.StopBoil();
    }
  }
}

void VudizSurface::StopIdleCookingSounds() {
  bool fries = false, boils = false;
  for (Ref<ComponentContainer> thing : attachedThings_) {
    if (!thing) continue;
    fries |= &thing->Class() == &TypeOf<Item>() && thing.As<Item>()->CookableComponent.Enabled;
    for (Ref<Item> item : thing->GetComponentsInChildren<Item>()) {
      boils |= item->LiquidHolder.Enabled && item->LiquidHolder.IsBoiling && item->LiquidHolder.Filled();
    }
  }
  if (!fries) OnAttachedSound.Stop();
  if (!boils) OnLiquidHolderSound.Stop();
}

/// Items that cook at the same time share their particles, which go with the first of them.
void VudizSurface::DestroyCookingParticlesForItem(Ref<Item> item) {
  const Ref<ParticleSystem> particles = cookingParticlesForItem_.GetOr(item);
  cookingParticlesForItem_.Remove(item);
  // With two items sharing one system, removing the first destroys it and clears
  // spawnedParticles_; the second then no longer matches and only loses its entry.
  if (!particles || particles != spawnedParticles_) return;
  spawnedParticles_ = nullptr;
  VimoDestroyer::Destroy(particles->node());
}
