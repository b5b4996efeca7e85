/*
 * Keeps the shelves in a list whose index is their slot, top first, and scrolls by rotating that
 * list. A scroll puts the end shelf beyond the opposite end, moves its entry there, renews the
 * sibling order and sends each shelf to the height of its new index. Taps during the cooldown are
 * dropped.
 */
#include "machines/PropShelfManager.h"

#include <algorithm>

#include "frame/BehaviourUpdater.h"
#include "machines/PropShelfBehaviour.h"
#include "tappables/EffectObject.h"

DESCRIBE(PropShelfManager, ComponentContainer, upButton, downButton, shelfSpacing, shelves);

// Where a recycled shelf comes in from, in slots, and how fast the shelves travel each way.
constexpr float kBelowBottomSlot = -4, kAboveTopSlot = 3, kTopSlot = 2;
constexpr float kUpSpeed = 0.8f, kUpSpeedPerShelf = 0.075f;
constexpr float kDownSpeed = 0.45f, kDownSpeedPerShelf = 0.08f;

void PropShelfManager::OnActivate() {
  if (upButton) upButton->StatelessTappable.OnTapped.Add(this, &PropShelfManager::ScrollShelvesUp);
  if (downButton) downButton->StatelessTappable.OnTapped.Add(this, &PropShelfManager::ScrollShelvesDown);
  BehaviourUpdater::TickBehaviours.Add(this);
}

void PropShelfManager::OnDeactivate() {
  if (upButton) upButton->StatelessTappable.OnTapped.Remove(this, &PropShelfManager::ScrollShelvesUp);
  if (downButton) downButton->StatelessTappable.OnTapped.Remove(this, &PropShelfManager::ScrollShelvesDown);
  BehaviourUpdater::TickBehaviours.Remove(this);
}

void PropShelfManager::OnFirstFrame() {
  // The scrolling rests on this order: First must be the highest shelf and Last the lowest.
  std::ranges::stable_sort(shelves, std::greater{},
                           [](const Ref<PropShelfBehaviour>& shelf) { return shelf->transform()->LocalPosition().y; });
  ComponentContainer::OnFirstFrame();
}

void PropShelfManager::ManagedTick() {
  if (scrollCooldown >= 0) scrollCooldown -= Time::Delta();
}

void PropShelfManager::ScrollShelvesUp() {
  if (scrollCooldown > 0 || shelves.Empty()) return;
  const Ref<PropShelfBehaviour> top = shelves.First();
  // Placed below its new slot, the recycled shelf rises with the others: with a spacing of 3 it
  // starts at -12, and as the last of five it ends at -6.
  top->TeleportTo(shelfSpacing * kBelowBottomSlot);
  shelves.RemoveAt(0);
  shelves.Add(top);
  UpdateShelfDepthSorting();
  ScrollShelves(kUpSpeed, kUpSpeedPerShelf);
}

void PropShelfManager::ScrollShelvesDown() {
  if (scrollCooldown > 0 || shelves.Empty()) return;
  const Ref<PropShelfBehaviour> bottom = shelves.Last();
  // With a spacing of 3 it starts at 9 and comes down to 6, the top slot.
  bottom->TeleportTo(shelfSpacing * kAboveTopSlot);
  shelves.RemoveAt(shelves.Count() - 1);
  shelves.Insert(0, bottom);
  UpdateShelfDepthSorting();
  ScrollShelves(kDownSpeed, kDownSpeedPerShelf);
}

void PropShelfManager::ScrollShelves(float topShelfSpeedMod, float speedModModPerShelf) {
  scrollCooldown = SCROLL_COOLDOWN_TIME;
  for (int i = 0; i < shelves.Count(); ++i) {
    // Lower shelves run faster: scrolling up, index 0 moves at 0.8 and index 4 at 0.8 + 4 * 0.075
    // = 1.1.
    shelves[i]->MoveTo(shelfSpacing * (kTopSlot - i), topShelfSpeedMod + i * speedModModPerShelf);
  }
}

void PropShelfManager::UpdateShelfDepthSorting() {
  for (int i = 0; i < shelves.Count(); ++i) shelves[i]->node()->SetSiblingIndex(i);
  DepthSorting.CalculateBaseThickness();
}
