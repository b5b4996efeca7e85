#pragma once

#include "frame/KeloTemplateReference.h"

/// What stands on a slot that has no building.
class MapPlaceholderTile : public Asset {
 public:
  KeloTemplateReference TemplateReference;
};
