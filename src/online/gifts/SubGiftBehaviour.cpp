#include "online/gifts/SubGiftBehaviour.h"

#include "online/gifts/GiftSerializationManager.h"

DESCRIBE(SubGiftBehaviour, RootGiftBehaviour, SubGiftIndex);

void SubGiftBehaviour::Reset() { GiftSerializationManager::MarkSubGiftAsReset(GiftID, SubGiftIndex); }
