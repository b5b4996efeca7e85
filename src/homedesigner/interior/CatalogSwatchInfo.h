#pragma once

#include <string>

/// Saves hold these numbers: only ever append.
enum class CatalogCategory {
  BathroomStuff,
  Beds,
  Books,
  Boxes,
  Cabinets,
  Chairs,
  CleaningUtilities,
  Clocks,
  DecorationsAndToys,
  Electronics,
  Food,
  Fridges,
  Garden,
  KitchenCounters,
  Lights,
  Mirrors,
  Paintings,
  Plants,
  Rugs,
  Shelves,
  ShowersAndBathtubs,
  Sinks,
  SmallTables,
  Sofas,
  Tables,
  Toilets,
  KitchenUtensils,
  Flooring,
  Paint,
  Wallpaper,
  PartyDecorations,
};

/// Names one of the catalog's paints, wallpapers or floorings.
struct CatalogSwatchInfo {
  std::string Id;  ///< Empty for none.
  CatalogCategory Category{};
};
