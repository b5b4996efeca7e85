/*
 * Cooks food and boils liquids that lie on a hot area. Each move of an item first runs
 * TryStopCookItem, which either stops it or notes the hot area below it in FoundTouchedArea, from
 * which StartCookItem then begins. The tables of cooking and boiling items are shared by all
 * areas, so every area's late tick starts or stops its own sounds by what cooks anywhere.
 */
#include "food/CookingArea.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/BehaviourUpdater.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "objects/VimoExtensions.h"
#include "placement/CollisionArea.h"

DESCRIBE(CookingArea, ComponentContainer, FoodDetectionArea, CookParticles, CookSound, BoilSound);

void CookingArea::OnCreate() {
  AddParts(CookSound, BoilSound);
  ComponentContainer::OnCreate();
}

void CookingArea::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::LateTickBehaviours.Add(this);
  AllCookingAreas.Add(this);
}

void CookingArea::OnDeactivate() {
  BehaviourUpdater::LateTickBehaviours.Remove(this);
  AllCookingAreas.Remove(this);
  // The shared tables outlive a single area, so only the last one to go empties them.
  if (AllCookingAreas.Empty()) {
    allCooking.Clear();
    allBoiling.Clear();
    FoundTouchedArea = {};
  }
  ComponentContainer::OnDeactivate();
}

void CookingArea::ManagedLateTick() {
  const auto follow = [](PlaySoundLoop& sound, bool busy) {
    if (busy && sound.Enabled && !sound.IsPlaying) sound.Play();
    if (!busy && sound.IsPlaying) sound.Stop();
  };
  follow(CookSound, !allCooking.Empty());
  follow(BoilSound, !allBoiling.Empty());
}

void CookingArea::TurnOn(bool on) {
  // Set before the items are stopped, so that HotAreaAt passes over this area. Items that lie on
  // another hot area go on cooking.
  TurnedOn = on;
  if (on) return;
  // Collected first, because stopping an item removes it from the table.
  List<Ref<Item>> keys;
  for (const auto& [item, smoke] : allCooking) {
    if (item) keys.Add(item);
  }
  // What is gone leaves the tables too, or the sizzle would never stop.
  for (const Ref<Item> gone : allCooking.Keys()) {
    if (!gone) RemoveSmoke(gone);
  }
  allBoiling.RemoveIf([](Ref<Item> item) { return !item; });
  for (Ref<Item> item : keys) TryStopCookItem(item);
  for (Ref<Item> item : allBoiling.Copy()) TryStopCookItem(item);
}

void CookingArea::OnItemMoved(Ref<Item> item) {
  if (TryStopCookItem(item) || !FoundTouchedArea) return;
  StartCookItem(FoundTouchedArea, item);
  FoundTouchedArea = {};
}

Ref<CookingArea> CookingArea::HotAreaAt(Vec3 point) {
  for (Ref<CookingArea> area : AllCookingAreas) {
    if (area && area->TurnedOn && area->FoodDetectionArea && area->FoodDetectionArea->Contains(point)) return area;
  }
  return {};
}

bool CookingArea::TryStopCookItem(Ref<Item> item) {
  LiquidContainer& liquid = item->LiquidHolder;
  // An empty liquid container skips the search for heat, so a pot that was emptied on a hot area
  // stops boiling at its next move.
  if (!liquid.Enabled || liquid.Filled()) {
    if (const auto area = HotAreaAt(item->transform()->Position())) {
      FoundTouchedArea = area;
      return false;
    }
  }
  if (item->CookableComponent.Enabled && allCooking.Contains(item)) {
    item->CookableComponent.IsCooking = false;
    RemoveSmoke(item);
    return true;
  }
  if (liquid.Enabled && allBoiling.Contains(item)) {
    liquid.StopBoil();
    allBoiling.Remove(item);
    return true;
  }
  return false;
}

void CookingArea::StartCookItem(Ref<CookingArea> usedArea, Ref<Item> item) {
  if (!usedArea->TurnedOn) return;
  // An item already in the table is not started twice, which would give it a second smoke.
  if (item->CookableComponent.Enabled && !allCooking.Contains(item)) {
    Ref<ParticleSystem> smoke;
    if (usedArea->CookParticles) {
      const Ref<Node> copy =
          VimoExtensions::SpawnUniqueAt(usedArea->CookParticles->node(), item->transform()->Position());
      copy->SetParent(item->transform());
      smoke = copy->GetComponent<ParticleSystem>();
    }
    allCooking.Add(item, smoke);
    item->DepthSorting.CalculateBaseThickness();
    item->CookableComponent.StartCooking();
    if (smoke) smoke->Play();
  } else if (item->LiquidHolder.Enabled && item->LiquidHolder.Filled() && !allBoiling.Contains(item)) {
    allBoiling.Add(item);
    item->LiquidHolder.Boil();
  }
}

void CookingArea::RemoveSmoke(Ref<Item> item) {
  // The entry may hold no smoke, as when the area has no particles; it is removed all the same.
  if (const Ref<ParticleSystem>* smoke = allCooking.Find(item); smoke && *smoke) {
    VimoDestroyer::Destroy((*smoke)->node());
  }
  allCooking.Remove(item);
}
