#pragma once

#include "graphics/svg/SVGMeshResource.h"

class HomeDesignerBuilding;

/// The buildings that the home designer offers for its district's slots, with the pictures of their previews.
class BuildingTemplateLibrary : public Asset {
 public:
  struct Entry {
    Ref<HomeDesignerBuilding> building;
    Vec2 uiSize;
    List<SVGMeshResource::Reference> uiSvgReferences;  ///< Drawn in this order.
    List<Vec2> uiSvgPositions;                         ///< One for each drawing.

    Ref<HomeDesignerBuilding> Building() const { return building; }
  };

  List<Entry> entries;

  /// Every entry, in the library's order.
  List<Entry> GetAvailableScrollableEntries() const { return entries; }
  List<Entry> GetAvailablePackEntries() const { return entries; }
};
