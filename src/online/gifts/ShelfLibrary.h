#pragma once

#include "engine/Engine.h"
#include "graphics/svg/SVGMeshResource.h"
#include "online/gifts/GiftDate.h"

/// The look of the post office's shelves: one for each month that has gifts, and a plain one for the rest.
class ShelfLibrary : public Asset {
 public:
  struct ShelfContainer {
    GiftDate Date;  ///< Only its year and month count.
    SVGMeshResource::Reference Shelf;
  };

  SVGMeshResource::Reference neutralShelf;
  List<ShelfContainer> Shelves;

  /// The first shelf of that year and month, or the plain one.
  const SVGMeshResource::Reference& GetGraphicsForMonth(GiftDate date) const;
};
