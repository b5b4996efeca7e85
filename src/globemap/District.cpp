/*
 * Reads the words of the tag text afresh on each call, so a run of blanks gives no empty tag and
 * repeated words stay.
 */
#include "globemap/District.h"

#include <sstream>

#include "globemap/Building.h"
#include "globemap/MapPlaceholderTile.h"

DESCRIBE(District, Asset, Name, DefaultBuildings, PlaceholderTiles, DistrictTemplateReference,
         NavigationBarMeshReference, ShouldNeverAnimate, tags);

List<std::string> District::Tags() const {
  std::istringstream words(tags);
  return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}
