/*
 * Lists the seven disease colours in the class's DESCRIBE entry.
 */
#include "characters/HealthManager.h"

DESCRIBE(HealthManager, Behaviour, SkinColor_Disease1, SkinColor_Disease2, SkinColor_Disease3, SkinColor_Disease4,
         SkinColor_Disease5, SkinColor_Disease6, SkinColor_Disease7);
