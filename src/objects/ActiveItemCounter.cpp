/*
 * Changes the shared lists of items and furniture and, after each change, raises the events with
 * the new totals.
 */
#include "objects/ActiveItemCounter.h"

#include "objects/Item.h"

void ActiveItemCounter::RegisterItem(Ref<Item> item) {
  items_.Add(item);
  AnnounceItemCount();
}

void ActiveItemCounter::RemoveItem(Ref<Item> item) {
  items_.Remove(item);
  AnnounceItemCount();
}

void ActiveItemCounter::AnnounceItemCount() {
  // Items are part of both totals: 3 items and 2 pieces of furniture announce 3 here and 5 below.
  OnItemCountChanged.Raise(GetActiveItemCount());
  OnItemAndFurnitureCountChanged.Raise(GetActiveItemsAndFurnitureCount());
}

void ActiveItemCounter::AddHDFurniture(Ref<Component> furniture) {
  if (furniture->GetComponentInParent<Item>()) return;
  furniture_.Add(furniture);
  OnItemAndFurnitureCountChanged.Raise(GetActiveItemsAndFurnitureCount());
}

void ActiveItemCounter::RemoveHDFurniture(Ref<Component> furniture) {
  furniture_.Remove(furniture);
  OnItemAndFurnitureCountChanged.Raise(GetActiveItemsAndFurnitureCount());
}
