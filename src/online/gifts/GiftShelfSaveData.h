#pragma once

#include <optional>

#include "engine/Engine.h"
#include "online/gifts/GiftDate.h"
#include "persistence/IDcomponent.h"

/// One shelf of the post office's wall.
struct GiftShelfSaveData {
  struct ShelfItemInfo {
    std::optional<IDcomponent> UniqueID;
    Vec2 LocalPosition;
    float localEulerAngleZ = 0;
  };

  bool IsNeutral = false;  ///< It only pads the wall, and has no month.
  GiftDate Date;
  int ShelfMonthIndex = 0;  ///< Its place among the shelves of its month.
  int ReservedGiftSlots = 0;
  int CurrentGiftSlot = 0;
  List<ShelfItemInfo> Items;  ///< What stood on it when it was last closed.
};
