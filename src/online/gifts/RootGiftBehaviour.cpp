#include "online/gifts/RootGiftBehaviour.h"

DESCRIBE(RootGiftBehaviour, CountedBehaviour, GiftID);
