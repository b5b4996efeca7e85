#pragma once

#include <string>

#include "frame/KeloTemplateReference.h"
#include "graphics/svg/SVGMeshResource.h"

class Building;
class MapPlaceholderTile;

/// One stretch of the globe map.
class District : public Asset {
 public:
  std::string Name;  ///< Its identity in preferences, links and analytics, whatever the asset is called.
  // One entry for each slot of the template. Entries may be empty.
  List<Ref<Building>> DefaultBuildings;
  List<Ref<MapPlaceholderTile>> PlaceholderTiles;
  KeloTemplateReference DistrictTemplateReference;
  SVGMeshResource::Reference NavigationBarMeshReference;
  bool ShouldNeverAnimate = false;
  std::string tags;  ///< Separated by blanks.

  List<std::string> Tags() const;
  bool HasTag(const std::string& tag) const { return Tags().Contains(tag); }
};
