#include "online/gifts/ShelfLibrary.h"

DESCRIBE(ShelfLibrary, Asset, neutralShelf, Shelves);
DESCRIBE(ShelfLibrary::ShelfContainer, void, Date, Shelf);

const SVGMeshResource::Reference& ShelfLibrary::GetGraphicsForMonth(GiftDate date) const {
  for (const ShelfContainer& shelf : Shelves)
    if (GiftDate::IsSameMonth(shelf.Date, date)) return shelf.Shelf;
  return neutralShelf;
}
