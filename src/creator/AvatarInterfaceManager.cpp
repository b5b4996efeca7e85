#include "creator/AvatarInterfaceManager.h"

DESCRIBE(AvatarInterfaceManager, Behaviour);
