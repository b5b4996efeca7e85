/*
 * Describes the swatch record and its category enum to the engine by field and value name, and
 * declares the record persistent with the same two fields, Id and Category.
 */
#include "homedesigner/interior/CatalogSwatchInfo.h"

#include "persistence/Persist.h"

DESCRIBE_ENUM(CatalogCategory, BathroomStuff, Beds, Books, Boxes, Cabinets, Chairs, CleaningUtilities, Clocks,
              DecorationsAndToys, Electronics, Food, Fridges, Garden, KitchenCounters, Lights, Mirrors, Paintings,
              Plants, Rugs, Shelves, ShowersAndBathtubs, Sinks, SmallTables, Sofas, Tables, Toilets, KitchenUtensils,
              Flooring, Paint, Wallpaper, PartyDecorations);
DESCRIBE(CatalogSwatchInfo, void, Id, Category);
PERSIST(CatalogSwatchInfo, void, CatalogSwatchInfo, Id, Category);
