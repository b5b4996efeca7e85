#pragma once

#include "engine/Engine.h"

class Item;

/// Keeps count of the active items and furniture, so that a house cannot be filled without limit.
class ActiveItemCounter {
 public:
  static constexpr int NUM_ALLOWED_ITEMS_IN_HD = 300;

  static inline Event<int> OnItemCountChanged;
  static inline Event<int> OnItemAndFurnitureCountChanged;

  static void RegisterItem(Ref<Item> item);
  static void RemoveItem(Ref<Item> item);
  /// Furniture that is part of an item is not counted again.
  static void AddHDFurniture(Ref<Component> furniture);
  static void RemoveHDFurniture(Ref<Component> furniture);

  static const List<Ref<Item>>& GetAllActiveItems() { return items_; }
  static int GetActiveItemCount() { return items_.Count(); }
  static int GetActiveItemsAndFurnitureCount() { return items_.Count() + furniture_.Count(); }
  static bool AllowItemsFromHDCatalog() { return GetActiveItemsAndFurnitureCount() <= NUM_ALLOWED_ITEMS_IN_HD; }

 private:
  static void AnnounceItemCount();

  static inline List<Ref<Item>> items_;
  static inline List<Ref<Component>> furniture_;
};
