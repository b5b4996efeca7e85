#pragma once

#include <string>

#include "frame/KeloTemplateReference.h"

/// Something that stands on a slot of the globe map and can be entered.
class AbstractBuilding : public Asset {
 public:
  List<std::string> Locations;  ///< The titles of the scenes that it leads to.
  KeloTemplateReference BuildingTemplateReference;
};
