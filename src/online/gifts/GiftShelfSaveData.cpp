/*
 * Names the fields that are saved for a shelf and for the things on it, and the list types that
 * hold them.
 */
#include "online/gifts/GiftShelfSaveData.h"

#include "persistence/Persist.h"

PERSIST(GiftShelfSaveData, void, GiftShelfSaveData, IsNeutral, Date, ShelfMonthIndex, ReservedGiftSlots,
        CurrentGiftSlot, Items);
PERSIST_LIST(GiftShelfSaveData, GiftShelfSaveDataList);
PERSIST(GiftShelfSaveData::ShelfItemInfo, void, GiftShelfItemInfo, UniqueID, LocalPosition, localEulerAngleZ);
PERSIST_LIST(GiftShelfSaveData::ShelfItemInfo, GiftShelfItemInfoList);
